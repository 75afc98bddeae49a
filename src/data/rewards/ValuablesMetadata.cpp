/*
 * Declares the members of a metadata row and registers its sheet.
 */
#include "data/rewards/ValuablesMetadata.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<ValuablesMetadata> Registration{
    "Modules.Valuables.ValuablesMetadata", "Vasker.Data", {.SheetName = "ValuablesMetadata"}};
}

void ValuablesMetadata::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    // Required, because RewardMetadataProvider dereferences the reward of every row.
    members.AddRequired("Reward", _reward).Add("Description", _description);
}
}
