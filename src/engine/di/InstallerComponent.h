#pragma once

#include "engine/scene/Component.h"

namespace Vasker::Engine
{
class Container;

/// An installer whose settings are a component's fields. It stands in the project context, or in a scene.
class InstallerComponent : public Component
{
public:
    /// Comes before anything in the same tree has woken.
    virtual void InstallBindings(Container& container) = 0;
};
}
