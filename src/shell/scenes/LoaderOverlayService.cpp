/*
 * Builds the loader's picture when it is first shown, and from then on only switches its node on
 * and off.
 */
#include "shell/scenes/LoaderOverlayService.h"

#include "engine/base/Log.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Shell
{
namespace
{
const Registered<LoaderView> Registration;
}

void LoaderOverlayService::Show() noexcept
{
    LogFailureOf([this] {
        // If this throws, `_view` stays unset, and the next Show tries again.
        if (!_view)
            _view = _container.Instantiate(_catalogue.RequiredPrefab("Prefabs/Loader"))->GetComponent<ILoaderView>();
        _view->HostObject().SetActive(true);
    });
}

void LoaderOverlayService::Hide()
{
    // Hide may come before any Show has succeeded, and then has nothing to do.
    if (_view)
        _view->HostObject().SetActive(false);
}
}
