/*
 * Makes the UI root among the persistent nodes and keeps it with its amount point.
 */
#include "windows/root/UIRootFactory.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<UIRoot> Registration;
}

void UIRoot::DeclareFields(FieldList& fields)
{
    fields.Add("ValuableAmountPoint", ValuableAmountPoint).Add("Canvas", Canvas);
}

void UIRootFactory::CreateUIRoot()
{
    // Each call makes a new root and replaces both stored nodes.
    _root = _scenes.Persistent().Instantiate(_catalogue.RequiredPrefab(UIRootPrefabPath));
    // The namespace is needed because the factory's own UIRoot method hides the component type.
    _valuableAmountPoint = _root->GetComponent<Windows::UIRoot>()->ValuableAmountPoint;
}
}
