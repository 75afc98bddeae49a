/*
 * Sends each question about seasons to the model of the game mode it names. The const
 * GameModeUserModel overload holds the one switch over the modes, and the other methods reach
 * their model through it, so an unknown mode fails in the same way for all of them. The two modes
 * share no state: unlocking a season in one leaves it locked in the other.
 */
#include "data/progress/GameProgressUserModel.h"

#include "core/errors/Errors.h"
#include "engine/json/JsonMapping.h"

#include <fmt/core.h>

namespace Vasker::Data
{
IGameModeUserModel& GameProgressUserModel::GameModeUserModel(GameModeType gameModeType)
{
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object, and so its member, is not const here.
    return const_cast<IGameModeUserModel&>(std::as_const(*this).GameModeUserModel(gameModeType));
}

const IGameModeUserModel& GameProgressUserModel::GameModeUserModel(GameModeType gameModeType) const
{
    switch (gameModeType)
    {
    case GameModeType::Classic:
        return _gameModeUserModelClassic;
    case GameModeType::Premium:
        return _gameModeUserModelPremium;
    }
    // Reached when the value is none of the listed modes, such as a number cast to the enum.
    throw ArgumentOutOfRange{"gameModeType", static_cast<int>(gameModeType)};
}

std::shared_ptr<ISeasonUserModel> GameProgressUserModel::GetOrUnlockSeasonUserModel(GameModeType gameModeType,
                                                                                    std::string_view seasonID)
{
    return GameModeUserModel(gameModeType).GetOrUnlockSeasonUserModel(seasonID);
}

std::shared_ptr<ISeasonUserModel> GameProgressUserModel::TryGetSeasonUserModelIfUnlocked(
    GameModeType gameModeType, std::string_view seasonID) const
{
    return GameModeUserModel(gameModeType).TryGetSeasonUserModelIfUnlocked(seasonID);
}

bool GameProgressUserModel::IsSeasonUnlocked(GameModeType gameModeType, std::string_view seasonID) const
{
    return GameModeUserModel(gameModeType).IsSeasonUnlocked(seasonID);
}

int GameProgressUserModel::GetCurrentLevelInSeason(GameModeType gameModeType, std::string_view seasonID) const
{
    // Looks the season up without unlocking it, so merely asking for a level does not change the
    // save.
    const auto season = TryGetSeasonUserModelIfUnlocked(gameModeType, seasonID);
    return season ? season->EpisodeNumber() : SeasonUserModel::FirstEpisode;
}

std::shared_ptr<ISeasonUserModel> GameProgressUserModel::LatestUnlockedSeasonUserModel(GameModeType gameModeType) const
{
    const auto seasons = GameModeUserModel(gameModeType).SeasonUserModels();
    // back() on an empty vector is undefined, so this check must come first. With A and then B
    // unlocked the result is B, and asking for A again does not move it to the end.
    if (seasons.empty())
        throw std::logic_error{fmt::format("No {} season is unlocked yet", NameOf(gameModeType))};
    return seasons.back();
}

std::shared_ptr<ISeasonUserModel> GameProgressUserModel::GetLatestUnlockedSeason(GameModeType gameModeType) const
{
    return LatestUnlockedSeasonUserModel(gameModeType);
}

void GameProgressUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("_gameModeUserModelClassic", _gameModeUserModelClassic)
        .Add("_gameModeUserModelPremium", _gameModeUserModelPremium);
}
}
