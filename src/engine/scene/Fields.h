#pragma once

#include "engine/base/Asset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Seconds.h"

#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Vasker::Engine
{
class FieldList;

/// What a field holds, for inspection: nothing, a plain value, an object, a list, or named members.
struct FieldValue
{
    using List = std::vector<FieldValue>;
    using Members = std::vector<std::pair<std::string, FieldValue>>;

    std::variant<std::monostate, bool, long long, double, std::string, Ref<Object>, List, Members> Value;
};

/// Finds what the text of a reference names. Each throws when there is nothing.
class IReferenceResolver
{
public:
    virtual ~IReferenceResolver() = default;

    virtual Ref<Asset> FindAsset(AssetKind kind, std::string_view name) = 0;

    /// The node at `path` and then its components.
    virtual std::vector<Ref<Object>> FindObjects(std::string_view path) = 0;
};

/// Gives the copy of an object that is being cloned, and any other object as it is.
using Remap = std::function<Ref<Object>(const Ref<Object>&)>;

/// Everything that can be done with fields of one type.
class IFieldCodec
{
public:
    virtual ~IFieldCodec() = default;

    virtual const std::type_info& Type() const = 0;

    /// Reads an attribute's text. Throws std::invalid_argument, saying what was expected.
    virtual void Parse(void* field, std::string_view text, IReferenceResolver& references) const = 0;

    /// For a field written as child elements: the fields that the next such element fills. Throws for any other.
    virtual FieldList OpenGroup(void* field) const = 0;

    /// That element has been read. Throws std::invalid_argument if its fields make no sense together.
    virtual void CloseGroup(void* field, IReferenceResolver& references) const = 0;

    virtual void Copy(void* from, void* to, const Remap& remap) const = 0;
    virtual FieldValue Inspect(void* field) const = 0;
};

struct Field
{
    /// Null when the field has another type.
    template <class T>
    T* As() const
    {
        return Codec->Type() == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }

    std::string_view Name;
    void* Address;
    const IFieldCodec* Codec;
    std::string_view DefaultText;
};

/// The fields of one object. A class declares them once, and that serves reading, checking, cloning and inspection:
///
///     void DeclareFields(FieldList& fields) override { fields.Add("size", _size).Add("Icon", Icon); }
///
/// | Type                          | Written as                                                       |
/// | bool, numbers, Seconds        | true, 12, 0.5                                                    |
/// | Vector2, Vector3, Vector4     | numbers with blanks between them                                 |
/// | Color                         | #4a3326, #4a332680                                               |
/// | enum class                    | the member's name                                                |
/// | Ref to an asset               | the asset's name                                                 |
/// | Ref to a node or a component  | a path from the own node: ".", "Icon", "../Panel/Title"          |
/// |                               | or "@" and a template's name, for the root of that template      |
/// | std::optional                 | the value, or the empty text                                     |
/// | std::vector                   | the values with ";" between them                                 |
/// | a struct with DeclareFields   | a child element named after the field; one each for a vector     |
///
/// Such a struct may have `OnRead(IReferenceResolver&)`, to work out or check what depends on several of its fields.
class FieldList
{
public:
    /// `name` must outlive the list, as a literal does. So must `defaultText`, which is read where a template leaves
    /// the field out: that is how a field gets an asset by default.
    template <class T>
    FieldList& Add(std::string_view name, T& field, std::string_view defaultText = {});

    std::span<const Field> All() const { return _fields; }

    /// Null when there is none.
    const Field* Find(std::string_view name) const;

    /// Sets every field of `target`, a list of the same class, to this one's value.
    void CopyTo(const FieldList& target, const Remap& remap) const;
    FieldValue::Members Inspect() const;

private:
    std::vector<Field> _fields;
};

template <class T>
concept FieldGroup = requires(T& group, FieldList& fields) { group.DeclareFields(fields); };

template <FieldGroup T>
FieldList FieldsOf(T& group)
{
    FieldList fields;
    group.DeclareFields(fields);
    return fields;
}

/// From `fewest` to `most` finite numbers with blanks between them. Throws std::invalid_argument.
std::vector<float> ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most);

// A further type of plain value becomes usable as a field through these two overloads in its own namespace.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, Seconds& value);
void ParseField(std::string_view text, std::string& value);
void ParseField(std::string_view text, Vector2& value);
void ParseField(std::string_view text, Vector3& value);
void ParseField(std::string_view text, Vector4& value);
void ParseField(std::string_view text, Color& value);

FieldValue InspectField(bool value);
FieldValue InspectField(int value);
FieldValue InspectField(float value);
FieldValue InspectField(Seconds value);
FieldValue InspectField(const std::string& value);
FieldValue InspectField(Vector2 value);
FieldValue InspectField(Vector3 value);
FieldValue InspectField(Vector4 value);
FieldValue InspectField(Color value);

namespace Detail
{
[[noreturn]] void ThrowNotA(std::string_view text, const std::type_info& type);
[[noreturn]] void ThrowWrongForm(bool isGroup);
std::vector<std::string_view> SplitList(std::string_view text);

template <class T>
struct FieldTraits
{
    static void Parse(T& value, std::string_view text, IReferenceResolver&) { ParseField(text, value); }
    static void Copy(T& from, T& to, const Remap&) { to = from; }
    static FieldValue Inspect(T& value) { return InspectField(value); }
};

template <ScopedEnum T>
struct FieldTraits<T>
{
    static void Parse(T& value, std::string_view text, IReferenceResolver&)
    {
        const std::optional<T> named = EnumNamed<T>(text);
        if (!named)
            ThrowNotA(text, typeid(T));
        value = *named;
    }

    static void Copy(T& from, T& to, const Remap&) { to = from; }
    static FieldValue Inspect(T& value) { return {std::string{NameOf(value)}}; }
};

template <class T>
struct FieldTraits<Ref<T>>
{
    static void Parse(Ref<T>& value, std::string_view text, IReferenceResolver& references)
    {
        value = nullptr;
        if (text.empty())
            return;

        if constexpr (std::derived_from<T, Asset>)
            value = references.FindAsset(T::Kind, text).template As<T>();
        else
        {
            for (const Ref<Object>& object : references.FindObjects(text))
                value = value ? value : object.As<T>();
        }
        if (!value)
            ThrowNotA(text, typeid(T));
    }

    static void Copy(Ref<T>& from, Ref<T>& to, const Remap& remap)
    {
        to = remap(from.template As<Object>()).template As<T>();
    }

    static FieldValue Inspect(Ref<T>& value) { return value ? FieldValue{value.template As<Object>()} : FieldValue{}; }
};

template <class T>
struct FieldTraits<std::optional<T>>
{
    static void Parse(std::optional<T>& value, std::string_view text, IReferenceResolver& references)
    {
        value.reset();
        if (!text.empty())
            FieldTraits<T>::Parse(value.emplace(), text, references);
    }

    static void Copy(std::optional<T>& from, std::optional<T>& to, const Remap& remap)
    {
        to.reset();
        if (from)
            FieldTraits<T>::Copy(*from, to.emplace(), remap);
    }

    static FieldValue Inspect(std::optional<T>& value)
    {
        return value ? FieldTraits<T>::Inspect(*value) : FieldValue{};
    }
};

template <FieldGroup T>
struct FieldTraits<T>
{
    static FieldList OpenGroup(T& value) { return FieldsOf(value); }

    static void CloseGroup(T& value, IReferenceResolver& references)
    {
        if constexpr (requires { value.OnRead(references); })
            value.OnRead(references);
    }

    static void Copy(T& from, T& to, const Remap& remap) { FieldsOf(from).CopyTo(FieldsOf(to), remap); }
    static FieldValue Inspect(T& value) { return {FieldsOf(value).Inspect()}; }
};

template <class T>
struct FieldTraits<std::vector<T>>
{
    static void Parse(std::vector<T>& values, std::string_view text, IReferenceResolver& references)
        requires(!FieldGroup<T>)
    {
        values.clear();
        for (const std::string_view item : SplitList(text))
            FieldTraits<T>::Parse(values.emplace_back(), item, references);
    }

    static FieldList OpenGroup(std::vector<T>& values)
        requires FieldGroup<T>
    {
        return FieldsOf(values.emplace_back());
    }

    static void CloseGroup(std::vector<T>& values, IReferenceResolver& references)
        requires FieldGroup<T>
    {
        FieldTraits<T>::CloseGroup(values.back(), references);
    }

    static void Copy(std::vector<T>& from, std::vector<T>& to, const Remap& remap)
    {
        to.clear();
        for (T& item : from)
            FieldTraits<T>::Copy(item, to.emplace_back(), remap);
    }

    static FieldValue Inspect(std::vector<T>& values)
    {
        FieldValue::List list;
        for (T& item : values)
            list.push_back(FieldTraits<T>::Inspect(item));
        return {std::move(list)};
    }
};

template <class T>
class FieldCodec final : public IFieldCodec
{
public:
    const std::type_info& Type() const override { return typeid(T); }

    void Parse(void* field, std::string_view text, IReferenceResolver& references) const override
    {
        if constexpr (IsGroup)
            ThrowWrongForm(true);
        else
            Traits::Parse(Value(field), text, references);
    }

    FieldList OpenGroup(void* field) const override
    {
        if constexpr (IsGroup)
            return Traits::OpenGroup(Value(field));
        else
            ThrowWrongForm(false);
    }

    void CloseGroup(void* field, IReferenceResolver& references) const override
    {
        if constexpr (IsGroup)
            Traits::CloseGroup(Value(field), references);
    }

    void Copy(void* from, void* to, const Remap& remap) const override { Traits::Copy(Value(from), Value(to), remap); }
    FieldValue Inspect(void* field) const override { return Traits::Inspect(Value(field)); }

private:
    using Traits = FieldTraits<T>;
    static constexpr bool IsGroup = requires(T& value) { Traits::OpenGroup(value); };

    static T& Value(void* field) { return *static_cast<T*>(field); }
};
}

template <class T>
FieldList& FieldList::Add(std::string_view name, T& field, std::string_view defaultText)
{
    static const Detail::FieldCodec<T> codec;
    _fields.push_back({name, &field, &codec, defaultText});
    return *this;
}
}
