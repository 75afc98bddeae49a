#pragma once

#include "data/progress/GameModeUserModel.h"
#include "data/seasons/GameModeType.h"

namespace Vasker::Data
{
/// The player's saved way through the seasons. A game mode that does not exist is an ArgumentOutOfRange.
class GameProgressUserModel
{
public:
    IGameModeUserModel& GameModeUserModel(GameModeType gameModeType);
    const IGameModeUserModel& GameModeUserModel(GameModeType gameModeType) const;

    std::shared_ptr<ISeasonUserModel> GetOrUnlockSeasonUserModel(GameModeType gameModeType, std::string_view seasonID);

    /// Null while the season is locked.
    std::shared_ptr<ISeasonUserModel> TryGetSeasonUserModelIfUnlocked(GameModeType gameModeType,
                                                                      std::string_view seasonID) const;
    bool IsSeasonUnlocked(GameModeType gameModeType, std::string_view seasonID) const;

    /// The season's EpisodeNumber; 1 while it is locked.
    int GetCurrentLevelInSeason(GameModeType gameModeType, std::string_view seasonID) const;

    // Both give the season that was unlocked last, and throw while the mode has none.
    std::shared_ptr<ISeasonUserModel> LatestUnlockedSeasonUserModel(GameModeType gameModeType) const;
    std::shared_ptr<ISeasonUserModel> GetLatestUnlockedSeason(GameModeType gameModeType) const;

    void DeclareMembers(JsonMembers& members);

private:
    Data::GameModeUserModel _gameModeUserModelClassic;
    GameModeUserModelPremium _gameModeUserModelPremium;
};
}
