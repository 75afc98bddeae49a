#pragma once

#include "core/Prelude.h"
#include "engine/base/Bounds.h"

#include <span>

namespace Vasker::Core
{
inline namespace BoundsExtensions
{
/// Keeps the centre's z.
inline Bounds WithCenter(const Bounds& bounds, Vector2 center)
{
    return {{center, bounds.Center.z}, bounds.Extents};
}

/// The smallest box that holds them all; the zero box for none.
inline Bounds CombineBounds(std::span<const Bounds> boundsList)
{
    Bounds combined = boundsList.empty() ? Bounds{} : boundsList.front();
    for (const Bounds& bounds : boundsList)
        combined = combined.Union(bounds);
    return combined;
}
}
}
