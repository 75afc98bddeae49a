#pragma once

#include "core/Prelude.h"
#include "engine/base/Bounds.h"

#include <span>

namespace Vasker::Core
{
class ISpatialModel
{
public:
    virtual ~ISpatialModel() = default;

    virtual Vector2 Position() const = 0;

    /// Only its size counts: the model is taken to be centred on its position.
    virtual Bounds ObjectBounds() const = 0;
};

namespace BoundsCalculator
{
/// The flat box around all the models; the zero box for none.
Bounds CalculateBounds(std::span<const ISpatialModel* const> models);
}
}
