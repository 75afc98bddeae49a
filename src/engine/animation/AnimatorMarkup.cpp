/*
 * Maps the attributes and child elements of an animator's markup onto members, and turns the key
 * texts of a track into curves. The DeclareFields methods tie names to members;
 * TrackMarkup::OnRead works on the texts stored through them, so it has to come afterwards. It
 * hands Keyframes a parser for the property's type, and leaves a component's field to
 * ReadFieldCurve, which takes the type from the field itself.
 */
#include "engine/animation/AnimatorMarkup.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
template <class T>
AnimatedValue ParsePlain(std::string_view text)
{
    T value{};
    ParseField(text, value);
    return value;
}

AnimatedValue ParseFactors(std::string_view text)
{
    // A lone number serves both axes, since front and back are then the same element: "2" gives
    // {2, 2}.
    const std::vector<float> factors = ParseNumbers(text, 1, 2);
    return Vector2{factors.front(), factors.back()};
}

TrackMarkup::Curve ReadFieldCurve(const TrackMarkup& track, const Node& node, IReferenceResolver& references)
{
    // The last dot parts component from field: "Image.color" gives "Image" and "color". Without a
    // dot, npos + 1 wraps to 0 and both parts become the whole text.
    const std::size_t dot = track.FieldPath.rfind('.');
    const PropertyPath path{PropertyKind::Field, track.NodePath, track.FieldPath.substr(0, dot),
                            track.FieldPath.substr(dot + 1)};
    const Ref<Component> component = ComponentNamed(node, path.ComponentName);
    // A missing component gets an empty list, so that it ends in the same error as a missing
    // field.
    const FieldList fields = component ? component->Fields() : FieldList{};
    const Field* field = fields.Find(path.FieldName);
    if (!field)
        throw std::invalid_argument{fmt::format("\"{}\" has no field \"{}\"", track.NodePath, track.FieldPath)};

    // The field's present value picks the variant's type; the keys are then parsed into that same
    // type.
    std::optional<AnimatedValue> value = ValueOf(*field);
    if (!value)
        throw std::invalid_argument{fmt::format("\"{}\" can't be animated", track.FieldPath)};

    const auto parse = [&](std::string_view text) {
        std::visit([&](auto& plain) { field->Codec->Parse(&plain, text, references); }, *value);
        return *value;
    };
    return {path, Keyframes{track.FieldKeys, track.DefaultEase, parse}};
}
}

void TrackMarkup::DeclareFields(FieldList& fields)
{
    fields.Add("node", NodePath).Add("ease", DefaultEase);
    fields.Add("move", Move).Add("scale", Scale).Add("turn", Turn).Add("active", Active);
    fields.Add("field", FieldPath).Add("keys", FieldKeys);
}

void TrackMarkup::OnRead(IReferenceResolver& references)
{
    if (NodePath.starts_with('@'))
        throw std::invalid_argument{"a template can't be animated"};
    const Ref<Node> node = references.FindObjects(NodePath).front().As<Node>();

    const auto read = [this](PropertyKind kind, const std::string& keys, const Keyframes::ParseValue& parse) {
        if (!keys.empty())
            Curves.push_back({{kind, NodePath}, Keyframes{keys, DefaultEase, parse}});
    };
    read(PropertyKind::Move, Move, ParsePlain<Vector2>);
    read(PropertyKind::Scale, Scale, ParseFactors);
    read(PropertyKind::Turn, Turn, ParsePlain<float>);
    read(PropertyKind::Active, Active, ParsePlain<bool>);
    // One of the two texts is enough, so that a half-written pair is tried and not silently
    // skipped.
    if (!FieldPath.empty() || !FieldKeys.empty())
        Curves.push_back(ReadFieldCurve(*this, *node, references));
}

void StateMarkup::DeclareFields(FieldList& fields)
{
    fields.Add("name", Name).Add("layer", Layer).Add("length", Length).Add("loop", Loops).Add("next", Next);
    fields.Add("Track", Tracks);
}

void TransitionMarkup::DeclareFields(FieldList& fields)
{
    fields.Add("from", From).Add("to", To).Add("fade", Fade);
    fields.Add("trigger", Trigger).Add("integer", Integer).Add("equals", Equals).Add("atEnd", IsAtEnd);
}

void AnimatorMarkup::DeclareFields(FieldList& fields)
{
    fields.Add("start", Start).Add("triggers", Triggers).Add("integers", Integers);
    fields.Add("State", States).Add("Transition", Transitions);
}

bool AnimatorMarkup::IsEmpty() const
{
    return Start.empty() && Triggers.empty() && Integers.empty() && States.empty() && Transitions.empty();
}
}
