/*
 * Maps an episode's number to a template number, counted from 1, by cycling through the templates
 * there are.
 */
#include "data/episodes/ContentEpisodeNumberProvider.h"

#include "data/episodes/EpisodeDataProvider.h"

namespace Vasker::Data
{
namespace
{
/// 1, 2, …, count, 1, 2, …
int Cycle(int number, int count)
{
    // With a count of 2, number 3 gives 1, while 4 leaves no rest and gives 2 instead of 0.
    const int rest = number % count;
    return rest != 0 ? rest : count;
}
}

std::optional<int> ContentEpisodeNumberProvider::TryGetStandardEpisodeContentNumber(
    const IEpisodeSettings& settings) const
{
    const int narrativeCount = _counts.GetNarrativeEpisodesCount(settings);
    if (settings.EpisodeNumber() <= narrativeCount)
        return std::nullopt;
    // With 5 narrative episodes, episode 6 gives 1, 7 gives 2 and 8 gives 1 again.
    return Cycle(settings.EpisodeNumber() - narrativeCount, StandardTemplateCount);
}

std::optional<int> ContentEpisodeNumberProvider::TryGetContentNumber(const IEpisodeSettings& settings) const
{
    const int narrativeCount = _counts.GetNarrativeEpisodesCount(settings);
    // Also keeps Cycle from dividing by zero.
    if (narrativeCount <= 0)
        return std::nullopt;
    return Cycle(settings.EpisodeNumber(), narrativeCount);
}
}
