#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
class IEpisodeConfig;
class IEpisodeUserModel;

class IEpisodeUserModelWithConfigValidator
{
public:
    virtual ~IEpisodeUserModelWithConfigValidator() = default;

    /// Whether the saved state has the template's items and producers, however far the player has got with them.
    virtual bool IsValid(const IEpisodeConfig& config, const IEpisodeUserModel& episodeUserModel) const = 0;
};

class EpisodeUserModelWithConfigValidator final : public IEpisodeUserModelWithConfigValidator
{
public:
    bool IsValid(const IEpisodeConfig& config, const IEpisodeUserModel& episodeUserModel) const override;
};
}
