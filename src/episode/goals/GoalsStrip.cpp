/*
 * Sizes the goal slots to the viewport and shows signs where more of them are hidden.
 */
#include "episode/goals/GoalsStrip.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Vasker::Episode
{
namespace
{
const Registered<GoalsStrip> Registration;

/// So much of a slot may be hidden without a sign of more, in canvas units.
constexpr float Overlooked = 30;
}

void GoalsStrip::DeclareFields(FieldList& fields)
{
    fields.Add("MinPitch", _minPitch).Add("MaxPitch", _maxPitch).Add("Gap", _gap);
    fields.Add("MoreBefore", _moreBefore).Add("MoreAfter", _moreAfter);
}

// With 200 units of overflow at position 0.1, 20 are hidden before, too few for a sign, and 180
// after.
void GoalsStrip::LateUpdate()
{
    const float overflow = std::max(0.0f, _scroll->Content()->Size().x - _scroll->Viewport()->Size().x);
    const float hiddenBefore = overflow * _scroll->NormalizedPosition(Axis::Horizontal);
    _moreBefore->SetActive(hiddenBefore > Overlooked);
    _moreAfter->SetActive(overflow - hiddenBefore > Overlooked);
}

void GoalsStrip::FitSlots()
{
    const auto slots = _scroll->Content()->HostObject().Children();
    for (const auto& slot : slots)
        slot->Rectangle()->SetLength(Axis::Horizontal, std::floor(PitchFor(static_cast<float>(slots.size()))) - _gap);
}

// The pitch includes the gap. If not all slots fit, half a slot is left at the edge to hint at
// more: room 700 and a minimum of 100 put 6.5 in sight, a pitch of about 107.7.
float GoalsStrip::PitchFor(float slotCount) const
{
    const float room = _scroll->Viewport()->Size().x;
    const float mostInSight = room / _minPitch;
    const float inSight = slotCount <= mostInSight ? slotCount : std::floor(mostInSight - 0.5f) + 0.5f;
    return std::clamp(room / inSight, _minPitch, _maxPitch);
}
}
