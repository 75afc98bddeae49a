/*
 * Writes the application's version into the label on its node.
 */
#include "windows/settings/AppVersionTextView.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/text/Label.h"

namespace Vasker::Windows
{
namespace
{
const Registered<AppVersionTextView> Registration;
}

void AppVersionTextView::AddRequiredComponents()
{
    // Awake relies on this label being there.
    HostObject().GetOrAddComponent<Label>();
}

void AppVersionTextView::Awake()
{
    // Version 1.2 would show as v. 1.2.
    HostObject().GetComponent<Label>()->SetText("v. " + _application->Version);
}
}
