/*
 * Hands out the active scene's container, asking SceneContainers on each call and storing nothing
 * but the reference to it.
 */
#pragma once

#include "engine/di/SceneContainers.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class ICurrentSceneContainerProvider
{
public:
    virtual ~ICurrentSceneContainerProvider() = default;

    /// Ask each time: it goes with the active scene.
    virtual Container& CurrentSceneContainer() const = 0;
};

class CurrentSceneContainerProvider final : public ICurrentSceneContainerProvider
{
public:
    explicit CurrentSceneContainerProvider(SceneContainers& containers) : _containers{containers} {}

    // A stored result would still name the old scene's container after a change of scene.
    Container& CurrentSceneContainer() const override { return _containers.Active(); }

private:
    SceneContainers& _containers;
};
}
