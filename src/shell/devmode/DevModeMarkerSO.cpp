/*
 * Registers the developer marker as a type of the content and fetches it from the catalogue by
 * name.
 */
#include "shell/devmode/DevModeMarkerSO.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Shell
{
namespace
{
const Registered<DevModeMarkerSO> Registration;
}

void DevModeMarkerSO::DeclareFields(FieldList& fields)
{
    fields.Add("IsDevMode", IsDevMode);
}

// Looked up once, on construction, and kept by reference, so later reads see changes to the same
// asset.
DevModeMarkerSOProvider::DevModeMarkerSOProvider(Catalogue& catalogue)
    : _marker{&catalogue.RequiredResource<Shell::DevModeMarkerSO>("DevModeMarkerSO")}
{
}
}
