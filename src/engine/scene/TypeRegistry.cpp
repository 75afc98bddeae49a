/*
 * Creates registered classes by name or by type. Names lead to classes through
 * Implementations<Object>, and the map here leads from a type to its name; creating by type goes
 * through both, so a class needs both entries, which Registered makes.
 */
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

#include <typeindex>

namespace Vasker::Engine
{
namespace
{
std::map<std::type_index, std::string>& Names()
{
    // Made at the first call, so registrations that run before main can come from source files in
    // any order.
    static std::map<std::type_index, std::string> names;
    return names;
}
}

void TypeRegistry::NoteName(const std::type_info& type, std::string name)
{
    // The first name noted for a type stays; emplace ignores a later one.
    Names().emplace(type, std::move(name));
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name)
{
    return Implementations<Object>::Create(name);
}

std::unique_ptr<Object> TypeRegistry::Create(const std::type_info& type)
{
    const auto found = Names().find(type);
    if (found == Names().end())
        throw std::logic_error{fmt::format("{} can't be cloned, because it is not registered", TypeName(type))};
    return Create(found->second);
}

std::string TypeRegistry::NameOf(const std::type_info& type)
{
    const auto found = Names().find(type);
    return found != Names().end() ? found->second : TypeName(type);
}
}
