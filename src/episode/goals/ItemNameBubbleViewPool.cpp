/*
 * Lends out bubbles copied from a loaded template, and undoes on each loan what the last user may
 * have changed. The factory gives the template's own component, which serves both as the source of
 * copies and as the record of the original width.
 */
#include "episode/goals/ItemNameBubbleViewPool.h"

#include "engine/di/Container.h"
#include "engine/scene/Template.h"

namespace Vasker::Episode
{
Ref<ItemNameBubbleView> ItemNameBubbleViewFactory::Create() const
{
    const Ref<Template> bubble = _assets.GetAsset<Template>(ADDRESS_UI);
    return bubble ? bubble->Root().GetComponent<ItemNameBubbleView>() : nullptr;
}

// The lambda keeps references to both arguments, so they have to outlive the pool.
ItemNameBubbleViewPool::ItemNameBubbleViewPool(const ItemNameBubbleViewFactory& factory, Container& container)
    : _factory{factory}, _bubbles{[&factory, &container] { return container.Instantiate(*factory.Create()); }}
{
}

Ref<ItemNameBubbleView> ItemNameBubbleViewPool::Rent()
{
    // Checked before the pool is asked, because making a new bubble dereferences this result.
    const Ref<ItemNameBubbleView> source = _factory.Create();
    if (!source)
        return nullptr;

    const Ref<ItemNameBubbleView> bubble = _bubbles.Rent();
    bubble->RectTransform->SetLength(Axis::Horizontal, source->RectTransform->Size().x);
    bubble->TextCountContainer->SetActive(true);
    return bubble;
}

void ItemNameBubbleViewPool::Return(const Ref<ItemNameBubbleView>& bubble)
{
    if (!bubble)
        return;
    // Detached, so that it does not go down with its last parent.
    bubble->Transform().SetParent(nullptr, Keep::LocalPlacement);
    _bubbles.Return(bubble);
}
}
