/*
 * Turns a game mode, a season and an episode number into the settings of one episode, behind an
 * interface so that the launcher depends on that single call alone.
 */
#pragma once

#include "data/episodes/EpisodeDataProvider.h"
#include "data/seasons/SeasonDataProvider.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
class IEpisodeSettingsFactory
{
public:
    virtual ~IEpisodeSettingsFactory() = default;

    /// Throws for a season that the tables lack, and for any game mode but Classic.
    virtual SharedEpisodeSettings Create(GameModeType gameModeType, const std::string& season, int episode) const = 0;
};

class EpisodeSettingsFactory final : public IEpisodeSettingsFactory
{
public:
    EpisodeSettingsFactory(const IEpisodesCountProvider& counts, const ISeasonDataProvider& seasons)
        : _counts{counts}, _seasons{seasons}
    {
    }

    SharedEpisodeSettings Create(GameModeType gameModeType, const std::string& season, int episode) const override;

private:
    // Both providers are held by reference, so they have to outlive the factory.
    const IEpisodesCountProvider& _counts;
    const ISeasonDataProvider& _seasons;
};
}
