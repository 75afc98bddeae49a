#pragma once

#include <string>
#include <typeinfo>

namespace Vasker::Engine
{
/// The name of a type as it is written in code, without namespaces or outer classes: "Pool<Marker>".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}
}
