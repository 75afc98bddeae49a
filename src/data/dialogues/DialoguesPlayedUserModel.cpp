/*
 * Keeps a record of shown dialogues for each season and maps the records to JSON.
 */
#include "data/dialogues/DialoguesPlayedUserModel.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void SeasonDialoguesProgress::DeclareMembers(JsonMembers& members)
{
    members.Add("ShownSeasonStartDialogueID", ShownSeasonStartDialogueID)
        .Add("ShownEpisodeStartDialogueID", ShownEpisodeStartDialogueID)
        .Add("ShownSeasonFinishDialogueID", ShownSeasonFinishDialogueID);
}

SeasonDialoguesProgress& DialoguesPlayedUserModel::GetDialoguesProgressFor(const std::string& seasonId)
{
    // Even a lookup changes the model: an unknown season gets an empty record, which is then saved
    // with the others.
    return _seasonDialoguesProgresses[seasonId];
}

void DialoguesPlayedUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("_seasonDialoguesProgresses", _seasonDialoguesProgresses);
}
}
