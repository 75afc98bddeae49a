#pragma once

#include "data/Prelude.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vasker::Data
{
/// A class that the profile list can name or an import can find: a row or a strategy. Each is a constant in that
/// class's own source file, and is known from the moment it is constructed.
class KnownType
{
public:
    KnownType(const KnownType&) = delete;
    virtual ~KnownType();

    /// In the order of their names, which does not depend on how the program was linked.
    static std::vector<const KnownType*> All();

    // Both give null for a class that is not known.
    static const KnownType* Find(const std::string& fullName, const std::string& module);
    static const KnownType* Of(const std::type_info& info);

    const std::type_info& Info() const { return _info; }
    const std::string& FullName() const { return _fullName; }
    const std::string& Module() const { return _module; }

protected:
    KnownType(const std::type_info& info, std::string fullName, std::string module);

private:
    const std::type_info& _info;
    std::string _fullName;
    std::string _module;
};

/// A known class that stands behind Interface.
template <class Interface>
class StrategyType final : public KnownType
{
public:
    template <std::derived_from<Interface> T>
    static StrategyType For(std::string fullName, std::string module)
    {
        static_assert(std::default_initializable<T>, "The strategy does not have a default constructor");
        return {typeid(T), std::move(fullName), std::move(module),
                []() -> std::shared_ptr<Interface> { return std::make_shared<T>(); }};
    }

    std::shared_ptr<Interface> Create() const { return _create(); }

private:
    using Factory = std::shared_ptr<Interface> (*)();

    StrategyType(const std::type_info& info, std::string fullName, std::string module, Factory create)
        : KnownType{info, std::move(fullName), std::move(module)}, _create{create}
    {
    }

    Factory _create;
};
}
