/*
 * Finds the mean of a set of points and picks random points on a map.
 */
#include "core/extensions/VectorExtensions.h"

#include "core/errors/Errors.h"
#include "engine/base/Random.h"

#include <numeric>

namespace Vasker::Core::inline VectorExtensions
{
Vector2 GetCenter(std::span<const Vector2> vectors)
{
    // The division below would otherwise be by zero.
    if (vectors.empty())
        throw ArgumentError{"vectors", "The collection of vectors must not be empty."};
    return std::accumulate(vectors.begin(), vectors.end(), Vector2{}) / static_cast<float>(vectors.size());
}

Vector2 RandomPointInside(Vector2 mapSize, float shrinkFactor, bool centered, Random& random)
{
    // A map of 10 by 10 with a factor of 0.8 gives -4 to 4 on both axes when centred, otherwise 1
    // to 9.
    const Rect area = Rect::Around(centered ? Vector2{} : mapSize * 0.5f, mapSize * shrinkFactor);
    return {random.Range(area.Min.x, area.Max.x), random.Range(area.Min.y, area.Max.y)};
}
}
