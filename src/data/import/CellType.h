#pragma once

#include "data/import/SheetDataReference.h"
#include "engine/json/JsonMapping.h"

#include <any>

namespace Vasker::Data
{
enum class CellKind
{
    Text,
    Flag,
    Integer,
    Number,
    Enumeration,
    Reference,
    References,
    Other
};

/// The type that a cell is to become, for converters, which are found at run time and so can't be templates.
class CellType
{
public:
    template <std::copy_constructible T>
    static CellType Of()
    {
        CellType type{typeid(T), KindOf<T>()};
        if constexpr (requires(const JsonReader& json, T& value) { JsonConverter<T>::Read(json, value); })
            type._read = [](const Json& json) -> std::any { return FromJson<T>(json); };
        if constexpr (ScopedEnum<T>)
            type._memberNames = Vasker::Engine::Detail::EnumNames<T>;
        return type;
    }

    template <class T>
    bool Is() const
    {
        return *_info == typeid(T);
    }

    std::string Name() const { return TypeName(*_info); }
    CellKind Kind() const { return _kind; }

    /// An enumeration's, by value, with an empty one where it has no member.
    std::span<const std::string_view> MemberNames() const { return _memberNames; }

    /// A value of this type, as a table's file would give it. Empty when `json` does not fit or the type has no JSON
    /// form.
    std::any TryRead(const Json& json) const;

private:
    CellType(const std::type_info& info, CellKind kind) : _info{&info}, _kind{kind} {}

    template <class T>
    static constexpr CellKind KindOf()
    {
        if (std::same_as<T, std::string>)
            return CellKind::Text;
        if (std::same_as<T, bool>)
            return CellKind::Flag;
        if (std::integral<T>)
            return CellKind::Integer;
        if (std::floating_point<T>)
            return CellKind::Number;
        if (ScopedEnum<T>)
            return CellKind::Enumeration;
        if (std::derived_from<T, SheetDataReference<>>)
            return CellKind::Reference;
        if (std::derived_from<T, SheetDataReferences<>>)
            return CellKind::References;
        return CellKind::Other;
    }

    const std::type_info* _info;
    CellKind _kind;
    std::any (*_read)(const Json&) = nullptr;
    std::span<const std::string_view> _memberNames;
};
}
