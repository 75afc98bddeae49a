/*
 * Notes the time of a press, and at the click decides from time and distance whether it was a tap
 * worth publishing.
 */
#include "episode/wrongtaps/EpisodeWrongTapDetector.h"

#include "engine/scene/TypeRegistry.h"
#include "episode/wrongtaps/MessageWrongTap.h"

#include <glm/geometric.hpp>

namespace Vasker::Episode
{
namespace
{
const Registered<EpisodeWrongTapDetector> Registration;

/// Pixels.
constexpr float DragDistance = 20;
constexpr Seconds HoldTime = 0.5s;
}

void EpisodeWrongTapDetector::OnPointerDown(const PointerEventData&)
{
    _pressTime = _frames->Time();
}

void EpisodeWrongTapDetector::OnPointerClick(const PointerEventData& event)
{
    // Taken out, so that a press counts for one click at most. A click without a press is never
    // short.
    const std::optional<Seconds> pressTime = std::exchange(_pressTime, std::nullopt);
    const bool isShort = pressTime && _frames->Time() - *pressTime < HoldTime;
    // Both limits are exclusive: 19 pixels after 0.4 s is a tap, while 20 pixels or 0.5 s is not.
    if (isShort && glm::distance(event.PressPosition, event.Position) < DragDistance)
        _broker->Publish(MessageWrongTap{event});
}
}
