/*
 * Joins the wrong-tap message to a pool of markers. The player rents one for each message, and the
 * pool makes its markers from the view factory's template.
 */
#pragma once

#include "core/messages/MessageReceiver.h"
#include "engine/scene/ComponentPool.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/wrongtaps/MessageWrongTap.h"
#include "episode/wrongtaps/WrongMarkerFactories.h"

namespace Vasker::Episode
{
class WrongMarkerPool final : public ComponentPool<WrongMarker>
{
public:
    WrongMarkerPool(const WrongMarkerViewFactory& views, Container& container);
};

/// Puts a marker on the field at every wrong tap.
class WrongMarkerPlayer final : public MessageReceiver<MessageWrongTap>
{
public:
    WrongMarkerPlayer(IMessageBrokerService& broker, WrongMarkerPool& pool, const ICamerasProvider& cameras,
                      const WrongMarkerBehaviourFactory& behaviours);

    // Ends the receiving, then clears the pool.
    void Dispose() override;

private:
    void OnReceive(const MessageWrongTap& message) override;

    WrongMarkerPool& _pool;
    const ICamerasProvider& _cameras;
    // Created once, in the constructor, and shared with each marker played, which keeps its own
    // pointer to it for replays.
    std::shared_ptr<const WrongMarkerBehaviour> _behaviour;
};
}
