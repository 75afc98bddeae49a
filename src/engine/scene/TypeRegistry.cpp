#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>

namespace Vasker::Engine
{
namespace
{
struct Entry
{
    std::string Name;
    TypeRegistry::Factory Create;
};

struct Tables
{
    std::map<std::string, TypeRegistry::Factory, std::less<>> ByName;
    std::map<std::type_index, Entry> ByType;
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}
}

void TypeRegistry::Add(std::string name, const std::type_info& type, Factory factory)
{
    if (!TheTables().ByName.emplace(name, factory).second)
        throw std::logic_error{fmt::format("Two classes are registered as \"{}\"", name)};
    TheTables().ByType.emplace(type, Entry{std::move(name), factory});
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name)
{
    const auto found = TheTables().ByName.find(name);
    return found != TheTables().ByName.end() ? found->second() : nullptr;
}

std::unique_ptr<Object> TypeRegistry::Create(const std::type_info& type)
{
    const auto found = TheTables().ByType.find(type);
    if (found == TheTables().ByType.end())
        throw std::logic_error{fmt::format("{} can't be cloned, because it is not registered", TypeName(type))};
    return found->second.Create();
}

std::string TypeRegistry::NameOf(const std::type_info& type)
{
    const auto found = TheTables().ByType.find(type);
    return found != TheTables().ByType.end() ? found->second.Name : TypeName(type);
}
}
