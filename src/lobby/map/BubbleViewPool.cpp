#include "lobby/map/BubbleViewPool.h"

#include "engine/scene/Template.h"

namespace Vasker::Lobby
{
Ref<BubbleView> BubbleViewFactory::Create() const
{
    return _assets.GetAsset<Template>(ADDRESS_UI)->Root().GetComponent<BubbleView>();
}

BubbleViewPool::BubbleViewPool(const BubbleViewFactory& factory, Container& container)
    : _pool{[&factory, &container] { return container.Instantiate(*factory.Create()); }}
{
}

void BubbleViewPool::Return(const Ref<BubbleView>& bubble)
{
    _pool.Return(bubble);
    if (bubble)
        bubble->Transform().SetParent(nullptr, Keep::LocalPlacement);
}
}
