#pragma once

#include "core/messages/MessageBroker.h"
#include "engine/async/FrameLoop.h"
#include "engine/di/Injected.h"
#include "engine/input/PointerEventData.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// On an episode's root: publishes MessageWrongTap for a short, still tap that nothing in the episode has taken.
class EpisodeWrongTapDetector final : public Component, public IPointerDownHandler, public IPointerClickHandler
{
private:
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    Injected<IMessageBrokerService> _broker{this};
    Injected<const FrameLoop> _frames{this};
    std::optional<Seconds> _pressTime;
};
}
