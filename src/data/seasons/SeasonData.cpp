/*
 * Registers one sheet for each game mode, and maps the columns of the season sheets to fields.
 */
#include "data/seasons/SeasonData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
// Both registrations are built during static initialisation, so no function has to be called for
// them.
const RegisteredSheet<SeasonClassicData> ClassicRegistration{
    "Modules.SeasonsManagement.SeasonClassicData", "Vasker.Data", {.SheetName = "SeasonsClassic"}};
const RegisteredSheet<SeasonPremiumData> PremiumRegistration{
    "Modules.SeasonsManagement.SeasonPremiumData", "Vasker.Data", {.SheetName = "SeasonsPremium"}};
}

void SeasonSheetData::DeclareMembers(JsonMembers& members)
{
    // Each level calls its base first and then adds its own columns. Without this call those of
    // SheetData would not be declared.
    SheetData::DeclareMembers(members);
    members.Add("Localization", _localization)
        .Add("Character", _character)
        .Add("Status", _status)
        .Add("CompletedEpisodesToUnlockNext", _completedEpisodesToUnlockNext);
}

void SeasonClassicData::DeclareMembers(JsonMembers& members)
{
    SeasonSheetData::DeclareMembers(members);
    members.Add("DialogueStart", _dialogueStart).Add("DialogueFinish", _dialogueFinish);
}
}
