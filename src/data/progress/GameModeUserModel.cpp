/*
 * Keeps one game mode's unlocked seasons in a vector and finds them by ID with a linear search.
 * Unlocking runs the same lookup first, so asking again for a season gives back the object that
 * holds its progress. The template bodies live here rather than in the header, so a season type
 * can be used elsewhere only if it is instantiated at the end.
 */
#include "data/progress/GameModeUserModel.h"

#include "data/episodes/EpisodeSettings.h"
#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
std::shared_ptr<ISeasonUserModel> IGameModeUserModel::GetOrUnlockSeasonUserModel(
    const IEpisodeSettings& episodeSettings)
{
    return GetOrUnlockSeasonUserModel(episodeSettings.SeasonID());
}

bool IGameModeUserModel::IsSeasonUnlocked(std::string_view seasonID) const
{
    return TryGetSeasonUserModelIfUnlocked(seasonID) != nullptr;
}

template <class TSeason>
std::vector<std::shared_ptr<ISeasonUserModel>> GameModeUserModelBase<TSeason>::SeasonUserModels() const
{
    return {_seasonUserModels.begin(), _seasonUserModels.end()};
}

template <class TSeason>
std::shared_ptr<ISeasonUserModel> GameModeUserModelBase<TSeason>::GetOrUnlockSeasonUserModel(std::string_view seasonID)
{
    if (auto season = TryGetSeasonUserModelIfUnlocked(seasonID))
        return season;
    return _seasonUserModels.emplace_back(std::make_shared<TSeason>(std::string{seasonID}));
}

template <class TSeason>
std::shared_ptr<ISeasonUserModel> GameModeUserModelBase<TSeason>::TryGetSeasonUserModelIfUnlocked(
    std::string_view seasonID) const
{
    // The search compares the ID that the projection reads through the shared pointer. Were an ID
    // in the list twice, the earlier entry would win.
    const auto found = std::ranges::find(_seasonUserModels, seasonID, &TSeason::SeasonID);
    return found != _seasonUserModels.end() ? *found : nullptr;
}

template <class TSeason>
void GameModeUserModelBase<TSeason>::DeclareMembers(JsonMembers& members)
{
    members.Add("seasonUserModels", _seasonUserModels);
}

template class GameModeUserModelBase<SeasonUserModel>;
}
