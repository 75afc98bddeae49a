/*
 * Marks the map as touched from the first press on this view until every pointer that went down on
 * it is lifted. Presses arrive as events, while releases are found by polling the input in Update.
 */
#include "episode/camera/TouchProviderView.h"

#include "engine/render/BoxCollider2D.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Episode
{
namespace
{
const Registered<TouchProviderView> Registration;
}

Bounds TouchProviderView::Bounds() const
{
    return Vasker::Engine::Bounds::Of(HostObject().GetComponent<BoxCollider2D>()->Bounds());
}

void TouchProviderView::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<BoxCollider2D>();
}

void TouchProviderView::OnPointerDown(const PointerEventData& event)
{
    _map->SetIsMapTouched(true);
    _heldPointers.push_back(event.PointerId);
}

void TouchProviderView::Update()
{
    // A pointer that the input no longer lists counts as lifted too.
    const auto isLifted = [this](int id) {
        return std::ranges::none_of(_input->Pointers(),
                                    [id](const Pointer& pointer) { return pointer.Id == id && pointer.IsHeld; });
    };
    // Clears the flag only in the frame in which the last pointer goes, so an idle view doesn't
    // keep overwriting it.
    if (std::erase_if(_heldPointers, isLifted) > 0 && _heldPointers.empty())
        _map->SetIsMapTouched(false);
}

void TouchProviderView::OnDisable()
{
    // An episode that is replaced in mid-drag never sees the release.
    if (!_heldPointers.empty() && _map)
        _map->SetIsMapTouched(false);
    _heldPointers.clear();
}
}
