#pragma once

#include "engine/di/Container.h"

namespace Vasker::Engine
{
/// What every Injected member has in common. Those of one component form a list.
class Dependency
{
public:
    Dependency(const Dependency&) = delete;
    Dependency& operator=(const Dependency&) = delete;

    /// False before the injection, and once the container that made it has gone.
    explicit operator bool() const { return static_cast<bool>(_container); }

protected:
    using Resolver = void* (*)(Container&);

    Dependency(Component& owner, Resolver resolve);

    void* Service(const Detail::TypeKey& type) const;

private:
    friend Container;

    static void FillAll(Component& component, Container& container);

    Resolver _resolve;
    Dependency* _next = nullptr;
    void* _service = nullptr;
    Ref<Container> _container;
};

/// A service that a component needs. The member is the whole declaration:
///
///     Injected<IWindowsService> _windows{this};
///
/// It is filled before Awake in a scene's own nodes and in whatever a container instantiates. Using it earlier, or
/// after that container has gone, throws DeadReference.
template <class T>
class Injected final : public Dependency
{
public:
    explicit Injected(Component* owner)
        : Dependency{*owner, [](Container& container) -> void* { return &container.Resolve<std::remove_cv_t<T>>(); }}
    {
    }

    T* operator->() const { return static_cast<T*>(Service(*Detail::KeyOf<T>)); }
    T& operator*() const { return *operator->(); }
};
}
