#pragma once

#include "data/episodes/EpisodeSettings.h"

#include <optional>

namespace Vasker::Data
{
class IEpisodesCountProvider;

/// After its narrative episodes, a season's standard episodes take turns in this many templates.
inline constexpr int StandardTemplateCount = 2;

/// Which of its season's templates an episode is played in, from 1.
class IContentEpisodeNumberProvider
{
public:
    virtual ~IContentEpisodeNumberProvider() = default;

    /// Nothing for a narrative episode.
    virtual std::optional<int> TryGetStandardEpisodeContentNumber(const IEpisodeSettings& settings) const = 0;

    /// Goes round and round the narrative templates. Nothing when the season has none.
    virtual std::optional<int> TryGetContentNumber(const IEpisodeSettings& settings) const = 0;
};

class ContentEpisodeNumberProvider final : public IContentEpisodeNumberProvider
{
public:
    explicit ContentEpisodeNumberProvider(const IEpisodesCountProvider& counts) : _counts{counts} {}

    std::optional<int> TryGetStandardEpisodeContentNumber(const IEpisodeSettings& settings) const override;
    std::optional<int> TryGetContentNumber(const IEpisodeSettings& settings) const override;

private:
    const IEpisodesCountProvider& _counts;
};
}
