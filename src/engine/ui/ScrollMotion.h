#pragma once

#include <algorithm>

namespace Vasker::Engine
{
/// The offsets between which a scroll view can rest, along one axis.
struct ScrollRange
{
    float Length() const { return Max - Min; }
    float Clamp(float offset) const { return std::clamp(offset, Min, Max); }

    float Min = 0;
    float Max = 0;
};

/// How a scroll view moves along one axis, in canvas units and seconds. Every step is worked out exactly, so the way
/// is the same at any frame rate.
struct ScrollMotion
{
    /// Follows a finger, less and less beyond the range, and never by more than `reach` beyond it.
    void Pull(float distance, ScrollRange range, float reach);

    /// Coasts to a stop. At an end of the range it bounces, or else stops dead.
    void Coast(float time, ScrollRange range, bool bounces);

    /// Comes to rest at `target` without passing it.
    void Approach(float time, float target);

    float Offset = 0;
    float Velocity = 0;
};
}
