/*
 * Works out scroll steps from exact formulas instead of small increments. Pull maps the finger's
 * way to an offset through Stretch and its inverse PullFor, Coast joins Slide within the range to
 * Spring beyond it, and Approach uses Spring alone.
 */
#include "engine/ui/ScrollMotion.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Vasker::Engine
{
namespace
{
/// Per second: a fling travels its speed divided by this.
constexpr float Friction = 2.2f;

/// Per second: a spring is as good as at rest after six times its inverse.
constexpr float Stiffness = 14;

/// How much of the finger's way the content follows just beyond an end.
constexpr float Give = 0.55f;

// Too slow and too near to be seen.
constexpr float RestingSpeed = 15;
constexpr float RestingDistance = 0.25f;

// Nears the reach but does not pass it: with a reach of 100, a pull of 100 gives 5500 / 155, or
// about 35.
float Stretch(float pull, float reach)
{
    return DivideOrZero(pull * Give * reach, std::abs(pull) * Give + reach);
}

// The inverse of Stretch. The divisor has a floor, since it would be 0 once the stretch equals the
// reach.
float PullFor(float stretch, float reach)
{
    return DivideOrZero(stretch * reach, Give * std::max(reach - std::abs(stretch), reach * 0.01f));
}

/// Critically damped.
ScrollMotion Spring(ScrollMotion from, float time, float target)
{
    const float distance = from.Offset - target;
    const float rate = from.Velocity + Stiffness * distance;
    const float decay = std::exp(-Stiffness * time);
    const ScrollMotion to{target + (distance + rate * time) * decay, (from.Velocity - Stiffness * rate * time) * decay};

    const bool isAtRest = std::abs(to.Offset - target) < RestingDistance && std::abs(to.Velocity) < RestingSpeed;
    return isAtRest ? ScrollMotion{target} : to;
}

ScrollMotion Slide(ScrollMotion from, float time)
{
    const float speed = std::abs(from.Velocity);
    if (speed <= RestingSpeed)
        return {from.Offset};
    const float velocity = from.Velocity * std::max(std::exp(-Friction * time), RestingSpeed / speed);
    return {from.Offset + (from.Velocity - velocity) / Friction, velocity};
}
}

void ScrollMotion::Pull(float distance, ScrollRange range, float reach)
{
    // Turns the present stretch back into finger travel first, so that pulling out and back by the
    // same distance returns to the start.
    const float pulled = range.Clamp(Offset) + PullFor(Offset - range.Clamp(Offset), reach) + distance;
    Offset = range.Clamp(pulled) + Stretch(pulled - range.Clamp(pulled), reach);
}

void ScrollMotion::Coast(float time, ScrollRange range, bool bounces)
{
    if (const float end = range.Clamp(Offset); end != Offset)
    {
        *this = bounces ? Spring(*this, time, end) : ScrollMotion{end};
        return;
    }

    const ScrollMotion slid = Slide(*this, time);
    const float end = range.Clamp(slid.Offset);
    if (end == slid.Offset)
        *this = slid;
    else if (!bounces)
        *this = {end};
    else
    {
        // Speed falls by Friction for each unit travelled: 2200, 500 units before the end, arrives
        // as 1100 after ln 2 / 2.2, about 0.32 seconds. The spring gets the rest of the step.
        const float velocityAtEnd = Velocity - (end - Offset) * Friction;
        const float timeToEnd = std::log(Velocity / velocityAtEnd) / Friction;
        *this = Spring({end, velocityAtEnd}, time - timeToEnd, end);
    }
}

void ScrollMotion::Approach(float time, float target)
{
    // A spring that starts faster than this would pass the target; 100 units away the limit is
    // 1400. Speed away from the target is dropped.
    const float fastest = (target - Offset) * Stiffness;
    Velocity = std::clamp(Velocity, std::min(fastest, 0.0f), std::max(fastest, 0.0f));
    *this = Spring(*this, time, target);
}
}
