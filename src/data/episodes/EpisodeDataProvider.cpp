/*
 * Builds a hash index over the episode sheet once, at construction, which lookups then use, while
 * counting a season goes through the sheet's rows.
 */
#include "data/episodes/EpisodeDataProvider.h"

#include "core/errors/Errors.h"

#include <algorithm>

namespace Vasker::Data
{
EpisodeDataProvider::EpisodeDataProvider(const ISheetDataProvider<EpisodeData>& sheet) : _sheet{sheet}
{
    for (const auto& [id, row] : sheet.SheetData())
    {
        // try_emplace keeps the entry that is there and reports false, so a second row for the
        // same season and number stops construction instead of being dropped unnoticed.
        if (!_episodes.try_emplace(row->SeasonEpisode(), row).second)
            throw DuplicateKey{"The table EpisodeData has two rows for " + row->SeasonEpisode().ToString() + "."};
    }
}

int EpisodeDataProvider::GetNarrativeEpisodesCount(std::string_view season) const
{
    const auto isOfSeason = [season](const auto& entry) { return entry.second->Season() == season; };
    return static_cast<int>(std::ranges::count_if(_sheet.SheetData(), isOfSeason));
}

SheetRow<IEpisodeData> EpisodeDataProvider::GetEpisodeData(const SeasonEpisode& seasonEpisode) const
{
    const auto found = _episodes.find(seasonEpisode);
    return found != _episodes.end() ? found->second : nullptr;
}
}
