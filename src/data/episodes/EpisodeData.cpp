/*
 * Registers the episode sheet and maps its columns to the fields of a row.
 */
#include "data/episodes/EpisodeData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<EpisodeData> Registration{
    "HiddenObjectGame.GameCoreData.EpisodeData", "Vasker.Data", {.SheetName = "Episodes"}};
}

void EpisodeData::DeclareMembers(JsonMembers& members)
{
    // The base class adds its own members first; without this call they would not be mapped.
    SheetData::DeclareMembers(members);
    members.Add("Season", _season)
        .Add("EpisodeNumber", _episodeNumber)
        .Add("CollectionItem", _collectionItem)
        .Add("DialogueStart", _dialogueStart);
}
}
