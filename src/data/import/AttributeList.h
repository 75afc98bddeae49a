#pragma once

#include "data/sheets/SheetData.h"

#include <any>
#include <concepts>
#include <vector>

namespace Vasker::Data
{
/// What a class or a member tells an import about itself. Any value that can be copied is an attribute. A class
/// declares its own like this, and passes them on to the classes derived from it:
///
///     static void DeclareAttributes(AttributeList& attributes)
///     {
///         attributes.Add(ObjectCreateStrategyAttribute{typeid(FerryStrategy)});
///     }
///
/// The first of a kind counts, so a derived class that declares more calls its base's last.
class AttributeList
{
public:
    /// Those that T declares or inherits, and then the SpreadSheetAttributes with which it or a base is registered.
    template <class T>
    static AttributeList Of()
    {
        AttributeList attributes;
        if constexpr (requires { T::DeclareAttributes(attributes); })
            T::DeclareAttributes(attributes);
        if constexpr (std::derived_from<T, ISheetValue> && std::default_initializable<T>)
            attributes.AddSheetsOf(T{});
        return attributes;
    }

    template <std::copy_constructible TAttribute>
    AttributeList& Add(TAttribute attribute)
    {
        _attributes.emplace_back(std::move(attribute));
        return *this;
    }

    /// Of exactly that class; null when there is none.
    template <class TAttribute>
    const TAttribute* First() const
    {
        for (const std::any& attribute : _attributes)
        {
            if (const auto* found = std::any_cast<TAttribute>(&attribute))
                return found;
        }
        return nullptr;
    }

private:
    void AddSheetsOf(const ISheetValue& value);

    std::vector<std::any> _attributes;
};
}
