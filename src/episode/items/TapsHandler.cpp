/*
 * Turns a click into notifications for the object that received it and for the others hit at the
 * same spot. The others are notified first and this handler last, once the list has been worked
 * through. The list is checked entry by entry, because a receiver may remove nodes that are still
 * waiting on it.
 */
#include "episode/items/TapsHandler.h"

#include "engine/Engine.h"
#include "engine/base/ScopeExit.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"
#include "episode/wrongtaps/EpisodeWrongTapDetector.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vasker::Episode
{
namespace
{
const Registered<TapsHandler> Registration;
}

void TapsHandler::OnPointerClick(const PointerEventData& event)
{
    // A release exactly 20 pixels from the press still counts.
    if (_isProcessing || glm::distance(event.PressPosition, event.Position) > MaxTapDistance)
        return;

    ShareWithOthers(event);
    _clicked.OnNext();
}

void TapsHandler::ShareWithOthers(const PointerEventData& event)
{
    _isProcessing = true;
    // Also runs when a handler throws, or this object would ignore every later tap.
    const ScopeExit becomeIdle{[this] { _isProcessing = false; }};

    // Listed beforehand, so that what this tap uncovers is not tapped too.
    CurrentEngine().Pointers().CollectHitsOf(event, _hits);
    std::ranges::reverse(_hits);
    for (const Ref<Node>& hit : _hits)
    {
        if (!hit || hit.Get() == &HostObject() || hit->GetComponent<EpisodeWrongTapDetector>())
            continue;
        hit->ForEachRunning<IPointerClickHandler>([&event](IPointerClickHandler& handler) {
            // Given the event, another of this class would share it all over again.
            if (auto* other = dynamic_cast<TapsHandler*>(&handler))
                other->_clicked.OnNext();
            else
                handler.OnPointerClick(event);
        });
    }
}
}
