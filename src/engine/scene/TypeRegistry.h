#pragma once

#include "engine/base/Implementations.h"
#include "engine/base/Ref.h"

namespace Vasker::Engine
{
/// The classes of components and data assets that templates can name and that can be cloned.
namespace TypeRegistry
{
void NoteName(const std::type_info& type, std::string name);

/// Null for a name that is not registered.
std::unique_ptr<Object> Create(std::string_view name);

/// Throws for a class that is not registered.
std::unique_ptr<Object> Create(const std::type_info& type);

/// The registered name, else the class's own.
std::string NameOf(const std::type_info& type);
}

/// Registers T when the program starts. It stands in the class's own source file:
///
///     const Registered<WrongMarker> Registration;
template <class T>
struct Registered
{
    /// A name of its own tells a class apart from another of the same name.
    explicit Registered(const std::string& name = TypeName<T>())
    {
        const Implementations<Object>::Registered<T> byName{name};
        TypeRegistry::NoteName(typeid(T), name);
    }
};
}
