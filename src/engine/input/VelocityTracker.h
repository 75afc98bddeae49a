#pragma once

#include "engine/base/Math.h"
#include "engine/base/Seconds.h"

#include <array>

namespace Vasker::Engine
{
/// Tells how fast a pointer was last going, whatever the frame rate.
class VelocityTracker
{
public:
    /// Call it once a frame, also when the pointer has not moved.
    void Add(Vector2 delta, Seconds frameTime);

    /// Per second; nothing once the pointer has come to rest.
    Vector2 Velocity() const;

private:
    struct Move
    {
        Vector2 Delta;
        Seconds Duration{};
    };

    /// Newest first.
    std::array<Move, 16> _moves;
    Seconds _stillTime{};
    Seconds _lastFrameTime{};
};
}
