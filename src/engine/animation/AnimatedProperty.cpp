/*
 * Turns a PropertyPath into something that can be read and written as an AnimatedValue. Node
 * properties go through the node's own getters and setters. A field is looked up once, in the
 * constructor, and then reached through its bare address and the index of its type, which picks a
 * reader from a table. Read, Write and Resolve rely on Exists having been true just before.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/animation/Interpolate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

#include <array>
#include <utility>

namespace Vasker::Engine
{
namespace
{
/// The index of the field's type among the values, absent for any other type.
template <std::size_t Index = 0>
std::optional<std::size_t> AlternativeOf(const Field& field)
{
    // Tries the types in the variant's order: for a float field, bool and int fail and the result
    // is 2. One past the last type ends the recursion.
    if constexpr (Index == std::variant_size_v<AnimatedValue>)
        return std::nullopt;
    else if (field.As<std::variant_alternative_t<Index, AnimatedValue>>())
        return Index;
    else
        return AlternativeOf<Index + 1>(field);
}

/// For each index, what reads a value of that type from where a field keeps it.
template <std::size_t... Indices>
constexpr auto MakeReaders(std::index_sequence<Indices...>)
{
    using Reader = AnimatedValue (*)(const void*);
    // One captureless lambda for each index, so each becomes a plain function pointer and the
    // table can be built at compile time.
    return std::array<Reader, sizeof...(Indices)>{[](const void* address) {
        using Type = std::variant_alternative_t<Indices, AnimatedValue>;
        // The cast is right only if the field really holds this type, so the index must come from
        // AlternativeOf for that same field.
        return AnimatedValue{std::in_place_index<Indices>, *static_cast<const Type*>(address)};
    }...};
}

constexpr auto Readers = MakeReaders(std::make_index_sequence<std::variant_size_v<AnimatedValue>>{});
}

std::optional<AnimatedValue> ValueOf(const Field& field)
{
    const std::optional<std::size_t> alternative = AlternativeOf(field);
    return alternative ? std::optional{Readers[*alternative](field.Address)} : std::nullopt;
}

AnimatedValue Blend(const AnimatedValue& from, const AnimatedValue& to, float amount)
{
    // The type is that of `from`. If `to` holds another, std::get throws, as long as the type is
    // interpolable.
    const auto blend = [&]<class T>(const T& start) -> AnimatedValue {
        // Without interpolation the old value stays until the very end: at 0.99 it is still
        // `from`, and at 1 it is `to`.
        if constexpr (Interpolable<T>)
            return Interpolate(start, std::get<T>(to), amount);
        else
            return amount < 1 ? from : to;
    };
    return std::visit(blend, from);
}

AnimatedProperty::AnimatedProperty(Node& origin, const PropertyPath& path)
    : _kind{path.Kind}, _node{origin.Find(path.NodePath)}
{
    if (_node && _kind == PropertyKind::Field)
        _component = ComponentNamed(*_node, path.ComponentName);
    // Also the way out for the kinds that belong to the node, which need no field.
    if (!_component)
        return;

    const FieldList fields = _component->Fields();
    const Field* field = fields.Find(path.FieldName);
    // An unknown name or a type outside AnimatedValue leaves the address null, which makes Exists
    // false.
    if (const std::optional<std::size_t> alternative = field ? AlternativeOf(*field) : std::nullopt)
    {
        // The list is gone after the constructor, so the address is copied out of it and no
        // pointer to the Field is kept.
        _fieldAddress = field->Address;
        _fieldAlternative = *alternative;
    }
}

AnimatedValue AnimatedProperty::Read() const
{
    switch (_kind)
    {
    case PropertyKind::Move:
        return _node->Rectangle() ? _node->Rectangle()->AnchoredPosition() : Vector2{_node->LocalPosition()};
    case PropertyKind::Scale:
        return Vector2{_node->LocalScale()};
    case PropertyKind::Turn:
        return _node->LocalRotation();
    case PropertyKind::Active:
        return _node->IsActive();
    case PropertyKind::Field:
        break;
    }
    return Readers[_fieldAlternative](_fieldAddress);
}

void AnimatedProperty::Write(const AnimatedValue& value) const
{
    switch (_kind)
    {
    case PropertyKind::Move:
        if (RectTransform* rectangle = _node->Rectangle())
            return rectangle->SetAnchoredPosition(std::get<Vector2>(value));
        return _node->SetLocalPosition(std::get<Vector2>(value));
    case PropertyKind::Scale:
        // Keys hold two axes, so the node's own z is put back unchanged.
        return _node->SetLocalScale(Vector3{std::get<Vector2>(value), _node->LocalScale().z});
    case PropertyKind::Turn:
        return _node->SetLocalRotation(std::get<float>(value));
    case PropertyKind::Active:
        return _node->SetActive(std::get<bool>(value));
    case PropertyKind::Field:
        // The write below goes through an untyped address, where a value of another type would
        // overwrite memory that is not its own.
        if (value.index() != _fieldAlternative)
            throw std::invalid_argument{"a value of another type than the field's"};
        std::visit([this]<class T>(const T& plain) { *static_cast<T*>(_fieldAddress) = plain; }, value);
        // The write went past the component, which learns of it only through this call.
        return _component->NotifyFieldsChanged();
    }
}

// With a rest of (3, 4), a Move key of (1, 0) gives (4, 4). A rest scale of (2, 2) with a key of
// (0.5, 1) gives (1, 2), and a turn of 30 with a key of 15 gives 45.
AnimatedValue AnimatedProperty::Resolve(const AnimatedValue& key, const AnimatedValue& rest) const
{
    switch (_kind)
    {
    case PropertyKind::Move:
        return std::get<Vector2>(rest) + std::get<Vector2>(key);
    case PropertyKind::Scale:
        return std::get<Vector2>(rest) * std::get<Vector2>(key);
    case PropertyKind::Turn:
        return std::get<float>(rest) + std::get<float>(key);
    default:
        return key;
    }
}

Ref<Component> ComponentNamed(const Node& node, std::string_view name)
{
    for (const auto& owned : node.Components())
    {
        // The typeid of a reference is that of the object's actual class, so a base class's name
        // does not find a derived component. Of several that match, the first in the node's order
        // is taken.
        if (Component& component = *owned; TypeRegistry::NameOf(typeid(component)) == name)
            return &component;
    }
    return nullptr;
}
}
