#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// Every type that keys can hold. Those that can't be interpolated change at their keys.
using AnimatedValue = std::variant<bool, int, float, Vector2, Vector3, Vector4, Color, Ref<Sprite>>;

/// Absent for a field of any other type.
std::optional<AnimatedValue> ValueOf(const Field& field);

/// The value `amount` of the way between two of one type.
AnimatedValue Blend(const AnimatedValue& from, const AnimatedValue& to, float amount);

enum class PropertyKind
{
    Move,
    Scale,
    Turn,
    Active,
    Field
};

/// Names something that an animator changes, in a way that holds for every clone.
struct PropertyPath
{
    PropertyKind Kind;

    /// From the animator's node.
    std::string NodePath;

    /// For a field only.
    std::string ComponentName;
    std::string FieldName;

    bool operator==(const PropertyPath&) const = default;
};

/// What a PropertyPath leads to from one node.
class AnimatedProperty
{
public:
    AnimatedProperty(Node& origin, const PropertyPath& path);

    /// False when the path led nowhere, or what it led to is gone. Nothing else may be called then.
    bool Exists() const
    {
        return _kind == PropertyKind::Field ? _component && _fieldAddress : static_cast<bool>(_node);
    }

    /// Asks the processor for what Exists and Read look at first, without waiting for that.
    void Prefetch() const
    {
        _node.Prefetch();
        _component.Prefetch();
    }

    /// Once that has come, the same for what a place is read from and written to.
    void PrefetchPlacement() const
    {
        if (const Node* node = _kind == PropertyKind::Field ? nullptr : _node.Get())
            node->PrefetchLocalPlacement();
    }

    PropertyKind Kind() const { return _kind; }

    /// The node that it belongs to.
    const Node& Target() const { return *_node; }

    AnimatedValue Read() const;
    void Write(const AnimatedValue& value) const;

    /// What a key's value stands for: places count from `rest`, and everything else stands for itself.
    AnimatedValue Resolve(const AnimatedValue& key, const AnimatedValue& rest) const;

private:
    PropertyKind _kind;
    Ref<Node> _node;
    Ref<Component> _component;

    /// Of a field that holds one of the types of AnimatedValue, found once, so that reading and writing it does not
    /// ask the field's codec for its type each time.
    void* _fieldAddress = nullptr;
    std::size_t _fieldAlternative = 0;
};

/// Empty when the node has no component whose class is registered under that name.
Ref<Component> ComponentNamed(const Node& node, std::string_view name);
}
