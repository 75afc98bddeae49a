#pragma once

#include "engine/base/TypeName.h"

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace Vasker::Engine
{
/// The classes of the program that stand behind an interface, for data files that name a class and for code that needs
/// one of each. A class enters itself from its own source file:
///
///     const Implementations<IStrategy>::Registered<FileStrategy> Registration{"Sheets.FileStrategy"};
template <class Interface>
class Implementations
{
public:
    using Factory = std::unique_ptr<Interface> (*)();
    using Table = std::map<std::string, Factory, std::less<>>;

    template <std::derived_from<Interface> T>
    struct Registered
    {
        explicit Registered(const std::string& name = TypeName<T>())
        {
            const Factory create = []() -> std::unique_ptr<Interface> { return std::make_unique<T>(); };
            if (!TheTable().emplace(name, create).second)
                throw std::logic_error{"Two classes are registered as \"" + name + "\""};
        }
    };

    /// In the order of their names, which does not depend on how the program was linked.
    static const Table& All() { return TheTable(); }

    /// Null for a name that is not registered.
    static std::unique_ptr<Interface> Create(std::string_view name)
    {
        const auto found = All().find(name);
        return found != All().end() ? found->second() : nullptr;
    }

private:
    static Table& TheTable()
    {
        static Table table;
        return table;
    }
};
}
