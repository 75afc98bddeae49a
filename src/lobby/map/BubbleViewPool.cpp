/*
 * Supplies pooled bubbles, each new one instantiated by the container from the prefab that the
 * factory looks up. The pool's callback keeps references to both, so they must outlive it.
 */
#include "lobby/map/BubbleViewPool.h"

#include "assets/provider/AssetsProviderExtensions.h"

namespace Vasker::Lobby
{
Ref<BubbleView> BubbleViewFactory::Create() const
{
    return GetPrefab<BubbleView>(_assets, ADDRESS_UI);
}

BubbleViewPool::BubbleViewPool(const BubbleViewFactory& factory, Container& container)
    : _pool{[&factory, &container] { return container.Instantiate(*factory.Create()); }}
{
}

void BubbleViewPool::Return(const Ref<BubbleView>& bubble)
{
    _pool.Return(bubble);
    // HideBubble passes null when no bubble is out, so there may be no transform to detach.
    if (bubble)
        bubble->Transform().SetParent(nullptr, Keep::LocalPlacement);
}
}
