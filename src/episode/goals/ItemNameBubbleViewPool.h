#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/scene/ComponentPool.h"
#include "episode/goals/ItemNameBubbleView.h"

namespace Vasker::Episode
{
class ItemNameBubbleViewFactory
{
public:
    static constexpr std::string_view ADDRESS_UI = "ItemNameBubbleViewUI";

    explicit ItemNameBubbleViewFactory(IAssetsProvider& assets) : _assets{assets} {}

    /// The template's own component, not a copy. Empty, with an error logged, when that is not loaded.
    Ref<ItemNameBubbleView> Create() const;

private:
    IAssetsProvider& _assets;
};

/// Serves both the goals and the field.
class ItemNameBubbleViewPool
{
public:
    ItemNameBubbleViewPool(const ItemNameBubbleViewFactory& factory, Container& container);

    /// A bubble as the template has it, without a parent. Empty when the template is not loaded: a find goes on to be
    /// counted and saved without one.
    Ref<ItemNameBubbleView> Rent();
    void Return(const Ref<ItemNameBubbleView>& bubble);

private:
    const ItemNameBubbleViewFactory& _factory;
    ComponentPool<ItemNameBubbleView> _bubbles;
};
}
