#pragma once

#include "engine/base/Math.h"

#include <glm/common.hpp>

namespace Vasker::Engine
{
/// An axis-aligned box in the world, kept as its centre and half its size.
struct Bounds
{
    Vector3 Center{};
    Vector3 Extents{};

    static Bounds Between(Vector3 min, Vector3 max) { return {min + (max - min) * 0.5f, (max - min) * 0.5f}; }

    /// Flat, in the plane z = 0.
    static Bounds Of(const Rect& rect) { return Between({rect.Min, 0}, {rect.Max, 0}); }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    /// The smallest box that holds both.
    Bounds Union(const Bounds& other) const
    {
        return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Bounds&) const = default;
};
}
