#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentPool.h"
#include "lobby/map/BubbleView.h"

namespace Vasker::Lobby
{
class BubbleViewFactory final
{
public:
    static constexpr std::string_view ADDRESS_UI = "BubbleView";

    explicit BubbleViewFactory(IAssetsProvider& assets) : _assets{assets} {}

    /// The template's own component, not a copy.
    Ref<BubbleView> Create() const;

private:
    IAssetsProvider& _assets;
};

class BubbleViewPool final
{
public:
    BubbleViewPool(const BubbleViewFactory& factory, Container& container);

    Ref<BubbleView> Rent() { return _pool.Rent(); }

    /// Also takes it from its parent. An empty or destroyed one is ignored.
    void Return(const Ref<BubbleView>& bubble);

private:
    ComponentPool<BubbleView> _pool;
};
}
