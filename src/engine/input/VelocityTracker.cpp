#include "engine/input/VelocityTracker.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Long enough to even out a shaky hand, short enough to notice a change of mind.
constexpr Seconds Window = 80ms;

/// A shorter gap between moves is the device's doing, or the moment it takes to lift a finger.
constexpr Seconds RestTime = 60ms;
}

void VelocityTracker::Add(Vector2 delta, Seconds frameTime)
{
    _lastFrameTime = frameTime;
    if (delta == Vector2{})
    {
        _stillTime += frameTime;
        return;
    }

    if (_stillTime > RestTime)
        *this = {};
    std::shift_right(_moves.begin(), _moves.end(), 1);
    _moves.front() = {delta, _stillTime + frameTime};
    _stillTime = {};
}

Vector2 VelocityTracker::Velocity() const
{
    // A release may have come at the very start of its frame, however long that was.
    if (_stillTime - _lastFrameTime > RestTime)
        return {};

    Move total;
    for (auto move = _moves.begin(); move != _moves.end() && total.Duration < Window; ++move)
        total = {total.Delta + move->Delta, total.Duration + move->Duration};
    return total.Delta * DivideOrZero(1, static_cast<float>(total.Duration.count()));
}
}
