/*
 * Folds the models' flat boxes into one with Union.
 */
#include "core/utils/BoundsCalculator.h"

namespace Vasker::Core::BoundsCalculator
{
namespace
{
Bounds FlatBoxOf(const ISpatialModel& model)
{
    return {.Center = {model.Position(), 0}, .Extents = {Vector2{model.ObjectBounds().Extents}, 0}};
}
}

Bounds CalculateBounds(std::span<const ISpatialModel* const> models)
{
    if (models.empty())
        return {};

    // The first model's box is the seed, because a zero box would pull the origin into the union.
    Bounds bounds = FlatBoxOf(*models.front());
    for (const ISpatialModel* model : models.subspan(1))
        bounds = bounds.Union(FlatBoxOf(*model));
    return bounds;
}
}
