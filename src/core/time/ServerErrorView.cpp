/*
 * Opens the connection error view from its prefab and wires its button: a click destroys the view
 * and also runs the caller's action, if there is one.
 */
#include "core/time/ServerErrorView.h"

#include "engine/base/Log.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/di/Container.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
// Nothing refers to this object by name; its constructor does the work during static
// initialisation.
const Registered<ServerErrorView> Registration;
}

// Each call adds a subscription of its own and replaces no earlier listener.
void ServerErrorView::AddListener(std::function<void()> action)
{
    // A failure must not keep the view from closing, since it covers the game.
    if (action)
        _retryButton->Clicked().Subscribe([action = std::move(action)] { LogFailureOf(action); }).AddTo(Lifetime());
}

void ServerErrorView::DeclareFields(FieldList& fields)
{
    fields.Add("retryButton", _retryButton);
}

void ServerErrorView::Start()
{
    // Separate from AddListener, so the button closes the view even when no action was given.
    _retryButton->Clicked().Subscribe([this] { HostObject().Destroy(); }).AddTo(Lifetime());
}

void ServerErrorViewController::OpenServersConnectionErrorWindow(std::function<void()> onRetry)
{
    const Ref<Node> view = _container.Instantiate(_catalogue.RequiredPrefab(ResourcePath));
    view->GetComponent<ServerErrorView>()->AddListener(std::move(onRetry));
}
}
