#pragma once

namespace Vasker::Engine
{
// A container notices these interfaces on the classes that it binds; no binding names them.

class IContainerInitializable
{
public:
    virtual ~IContainerInitializable() = default;

    /// Comes once, when every service with a step of its own exists and the scene's nodes have woken.
    virtual void Initialize() = 0;
};

class ITickable
{
public:
    virtual ~ITickable() = default;

    /// Comes every frame before the components' updates, in binding order.
    virtual void Tick() = 0;
};

class ILateTickable
{
public:
    virtual ~ILateTickable() = default;

    /// Comes every frame after the waits, tweens and animators, in binding order.
    virtual void LateTick() = 0;
};

class IDisposable
{
public:
    virtual ~IDisposable() = default;

    /// Ends whatever runs. The other services and the scene's nodes still exist.
    virtual void Dispose() = 0;
};
}
