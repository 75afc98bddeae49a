#pragma once

#include "engine/base/Bounds.h"
#include "engine/di/Injected.h"
#include "engine/input/PointerEventData.h"
#include "episode/camera/MapIsTouchedProvider.h"

namespace Vasker::Episode
{
/// On an episode's root: keeps the map touched for as long as a pointer is held that landed on it. A press on an item
/// counts too, unless the item has a pointer-down handler of its own.
class TouchProviderView final : public Component, public IPointerDownHandler, public IUpdatable
{
public:
    /// Of its collider, in the world.
    Vasker::Engine::Bounds Bounds() const;

private:
    void AddRequiredComponents() override;
    void OnPointerDown(const PointerEventData& event) override;
    void Update() override;
    void OnDisable() override;

    Injected<IMapIsTouchedProvider> _map{this};
    Injected<const Input> _input{this};
    std::vector<int> _heldPointers;
};
}
