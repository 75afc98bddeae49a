/*
 * Makes a booster's button from the one shared template, under the given node, and puts the icon
 * of its type on it.
 */
#include "episode/boosters/BoosterViewFactory.h"

#include "core/extensions/StringExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Vasker::Episode
{
Ref<Sprite> BoosterIconProvider::GetIcon(BoosterType boosterType) const
{
    // A type whose name is "Magnet" gets the address "booster_icon_magnet".
    return _assets.GetAsset<Sprite>(std::string{AddressPrefix} + ToSnakeCase(KindName(boosterType)));
}

Ref<IBoosterView> BoosterViewFactory::Create(BoosterType boosterType, Node& parent) const
{
    Node& source = _assets.GetAsset<Template>(PrefabAddress)->Root();
    const Ref<IBoosterView> view = Instantiate(source, parent)->GetComponent<IBoosterView>();
    view->Icon().SetSprite(_icons.GetIcon(boosterType));
    return view;
}
}
