/*
 * Links each dependency into its component's list on construction, fills that list from a
 * container, and checks on use that the container still exists.
 */
#include "engine/di/Injected.h"

namespace Vasker::Engine
{
Dependency::Dependency(Component& owner, Resolver resolve) : _resolve{resolve}
{
    Dependency** end = &owner._firstDependency;
    while (*end)
        end = &(*end)->_next;
    *end = this;
}

void* Dependency::Service(const Detail::TypeKey& type) const
{
    // _service keeps its stale pointer after the container goes; here it tells the two failures
    // apart.
    if (!_container)
        throw DeadReference{type.Name() + (_service ? " was used after its container had gone" : " was not injected")};
    return _service;
}

void Dependency::FillAll(Component& component, Container& container)
{
    for (Dependency* dependency = component._firstDependency; dependency; dependency = dependency->_next)
    {
        dependency->_service = dependency->_resolve(container);
        dependency->_container = &container;
    }
}
}
