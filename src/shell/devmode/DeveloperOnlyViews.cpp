/*
 * Sets the button's node active or inactive to match developer mode, whereas the second view only
 * ever switches its node off.
 */
#include "shell/devmode/DeveloperOnlyViews.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Shell
{
namespace
{
const Registered<ButtonSkipLevel> ButtonRegistration;
const Registered<DisableOnProdView> ViewRegistration;
}

void ButtonSkipLevel::OnAwakeHook()
{
    HostObject().SetActive(_settings->IsDevMode());
}

void DisableOnProdView::Awake()
{
    if (!_settings->IsDevMode())
        HostObject().SetActive(false);
}
}
