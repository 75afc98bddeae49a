/*
 * Registers the lessons' row type for the sheet named Tutorials and maps its JSON members onto the
 * fields.
 */
#include "tutorials/definitions/TutorialData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Tutorials
{
namespace
{
const RegisteredSheet<TutorialData> Registration{
    "Modules.Tutorial.TutorialData", "Vasker.Tutorials", {.SheetName = "Tutorials"}};
}

void TutorialData::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    // The strings are the keys in the data, so renaming one here breaks the match with existing
    // tables.
    members.Add("Scene", _scene)
        .Add("TutorialType", _tutorialType)
        .Add("Trigger", _trigger)
        .Add("DefaultText", _defaultText)
        .Add("Order", _order);
}
}
