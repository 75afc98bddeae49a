/*
 * Answers season queries by picking the collection of the game mode and passing the question on to
 * it.
 */
#include "data/seasons/SeasonDataProvider.h"

#include "data/seasons/SeasonsCollectionsProvider.h"

namespace Vasker::Data
{
SheetRow<ISeasonData> SeasonDataProvider::GetSeasonData(const std::string& seasonID, GameModeType gameModeType) const
{
    return _collections.GetSeasonsCollection(gameModeType).GetById(seasonID);
}

const std::vector<SheetRow<ISeasonData>>& SeasonDataProvider::All(GameModeType gameModeType) const
{
    return _collections.GetSeasonsCollection(gameModeType).DataList();
}

SheetRow<ISeasonData> SeasonDataProvider::TryGetPrevious(const ISeasonData& seasonData) const
{
    // The mode comes from the season itself, so a premium season is looked up among the premium
    // ones.
    return _collections.GetSeasonsCollection(seasonData.GameModeType()).TryGetPrevious(seasonData);
}
}
