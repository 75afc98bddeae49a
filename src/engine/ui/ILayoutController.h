#pragma once

#include "engine/ui/ILayoutElement.h"

namespace Vasker::Engine
{
/// A component that sets the size of its own rectangle. It counts while it runs.
class ILayoutFitter
{
public:
    virtual ~ILayoutFitter() = default;
    virtual void Fit(Axis axis) = 0;
};

/// A component that places its node's children, once its own rectangle is settled. It counts while it runs.
class ILayoutGroup
{
public:
    virtual ~ILayoutGroup() = default;
    virtual void Arrange(Axis axis) = 0;
};
}
