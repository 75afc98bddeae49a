/*
 * Works out how much of the map the camera may show at once, under a fixed cap.
 */
#include "episode/camera/MapSizeProvider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Vasker::Episode
{
namespace
{
constexpr Vector2 MaxVisibleSize{20.48f, 36.92f};
}

Vector2 MapSizeProvider::MapSizeVisibleByCamera() const
{
    const bool isUnset = glm::dot(_visibleSize, _visibleSize) < 1e-10f;
    // Each axis is capped alone: an unset size on a map of 30 by 30 gives 20.48 by 30.
    return glm::min(MaxVisibleSize, isUnset ? _mapSize : _visibleSize);
}
}
