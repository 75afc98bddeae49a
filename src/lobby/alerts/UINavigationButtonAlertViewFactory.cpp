/*
 * Copies the alert mark's template under the given parent, and returns the view found on the copy.
 */
#include "lobby/alerts/UINavigationButtonAlertViewFactory.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Vasker::Lobby
{
Ref<UINavigationButtonAlertView> UINavigationButtonAlertViewFactory::Create(Node& parent)
{
    Node& source = _assets.GetAsset<Template>("UINavigationButtonAlertView")->Root();
    return Scene::Instantiate(source, parent)->GetComponent<UINavigationButtonAlertView>();
}
}
