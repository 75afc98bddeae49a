#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

#include <span>

namespace Vasker::Engine
{
class Random;
}

namespace Vasker::Core
{
inline namespace VectorExtensions
{
constexpr Vector2 WithX(Vector2 vector, float x)
{
    return {x, vector.y};
}

constexpr Vector3 WithX(Vector3 vector, float x)
{
    return {x, vector.y, vector.z};
}

constexpr Vector2 WithY(Vector2 vector, float y)
{
    return {vector.x, y};
}

constexpr Vector3 WithY(Vector3 vector, float y)
{
    return {vector.x, y, vector.z};
}

constexpr Vector3 WithZ(Vector3 vector, float z)
{
    return {vector.x, vector.y, z};
}

constexpr Vector2 AddX(Vector2 vector, float x)
{
    return {vector.x + x, vector.y};
}

constexpr Vector3 AddX(Vector3 vector, float x)
{
    return {vector.x + x, vector.y, vector.z};
}

constexpr Vector2 AddY(Vector2 vector, float y)
{
    return {vector.x, vector.y + y};
}

constexpr Vector3 AddY(Vector3 vector, float y)
{
    return {vector.x, vector.y + y, vector.z};
}

/// Their mean. Throws ArgumentError when there are none.
Vector2 GetCenter(std::span<const Vector2> vectors);

/// A point of the map after that is shrunk about its middle. It is measured from the middle when `centered`, otherwise
/// from the whole map's lower left corner.
Vector2 RandomPointInside(Vector2 mapSize, float shrinkFactor, bool centered, Random& random);
}
}
