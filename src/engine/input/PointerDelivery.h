#pragma once

#include "engine/base/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// The nearest node, from `node` upwards, with a running Handler; null when there is none.
template <class Handler>
Node* NearestWith(Node* node)
{
    while (node && !node->HasRunning<Handler>())
        node = node->Parent();
    return node;
}

/// Hands an event to every running handler of that one node, if it exists. A handler's failure is logged.
///
///     SendPointerEvent(hit, &IPointerClickHandler::OnPointerClick, event);
template <class Handler>
void SendPointerEvent(const Ref<Node>& node, void (Handler::*callback)(const PointerEventData&),
                      const PointerEventData& event)
{
    if (const Node* receiver = node.Get())
        receiver->ForEachRunning<Handler>([&](Handler& handler) { LogFailureOf([&] { (handler.*callback)(event); }); });
}
}
