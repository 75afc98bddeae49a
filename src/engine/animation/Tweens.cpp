/*
 * Makes tweens out of the getters and setters of engine objects. Most functions bind a pair of
 * member functions to their object through TweenProperty, and the object also becomes the target.
 * Where no such pair fits, lambdas read or write a part of a value, such as one axis or a colour's
 * alpha. PunchScale instead animates a progress from 0 to 1 and works out the scale from it.
 */
#include "engine/animation/Tweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <numbers>

namespace Vasker::Engine
{
namespace
{
/// The owner needs no Ref: a tween never touches a target that is gone.
template <class Owner, class T>
ValueTween<T> TweenProperty(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, Seconds duration)
{
    // The bound functions hold a plain pointer, so the same object has to be passed as the target
    // as well.
    return {std::bind_front(get, &owner), std::bind_front(set, &owner), to, duration, &owner};
}

template <class Owner>
ValueTween<float> TweenAlphaOfColor(Owner& owner, float to, Seconds duration)
{
    return {[&owner] { return owner.CurrentColor().A; }, std::bind_front(&Owner::SetAlpha, &owner), to, duration,
            &owner};
}

ValueTween<float> TweenLocalAxis(Node& node, int axis, float to, Seconds duration)
{
    // The position is read anew for each value, so the other axes keep what was set meanwhile.
    // Tweens of X and Y can thus run together on one node.
    const auto set = [&node, axis](float value) {
        Vector3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return {[&node, axis] { return node.LocalPosition()[axis]; }, set, to, duration, &node};
}

// A sine wave whose strength drops by a step after each full cycle. With 2 vibrations and an
// elasticity of 0.5, progress 0.125 gives 1, 0.375 gives -0.5 and 0.625 gives 0.5. At progress 1
// the strength is 0, which brings the scale back to its start without a rounding error from the
// sine.
float PunchAt(float progress, int vibrations, float elasticity)
{
    const float cycles = progress * static_cast<float>(vibrations);
    const float strength = 1 - DivideOrZero(std::floor(cycles), static_cast<float>(vibrations));
    const float swing = std::sin(cycles * 2 * std::numbers::pi_v<float>) * strength;
    return swing < 0 ? swing * elasticity : swing;
}
}

ValueTween<Vector3> TweenPosition(Node& node, Vector3 to, Seconds duration)
{
    return TweenProperty(node, &Node::Position, &Node::SetPosition, to, duration);
}

ValueTween<Vector3> TweenLocalPosition(Node& node, Vector3 to, Seconds duration)
{
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

ValueTween<float> TweenLocalX(Node& node, float to, Seconds duration)
{
    return TweenLocalAxis(node, 0, to, duration);
}

ValueTween<float> TweenLocalY(Node& node, float to, Seconds duration)
{
    return TweenLocalAxis(node, 1, to, duration);
}

ValueTween<Vector3> TweenScale(Node& node, Vector3 to, Seconds duration)
{
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

ValueTween<Vector3> TweenScale(Node& node, float to, Seconds duration)
{
    return TweenScale(node, Vector3{to}, duration);
}

ValueTween<Vector2> TweenAnchoredPosition(RectTransform& rectangle, Vector2 to, Seconds duration)
{
    // The target is the node and not the rectangle, so the rule for plain pointers does not cover
    // the rectangle, and the lambdas hold a Ref to it.
    const Ref<RectTransform> moved = &rectangle;
    return {[moved] { return moved->AnchoredPosition(); },
            [moved](Vector2 value) { moved->SetAnchoredPosition(value); }, to, duration, &rectangle.Transform()};
}

Tween PunchScale(Node& node, Vector3 amount, Seconds duration, int vibrations, float elasticity)
{
    // The start is read at the first value, when the tween's turn has come, and not when it is
    // described. Members played earlier in a sequence may have changed the scale by then. Later
    // rounds swing around the same start.
    const auto set = [=, &node, start = std::optional<Vector3>{}](float progress) mutable {
        start = start.value_or(node.LocalScale());
        node.SetLocalScale(*start + amount * PunchAt(progress, vibrations, elasticity));
    };
    // PunchAt already shapes the movement, so a linear ease is set here to keep the default ease
    // from distorting the swings.
    return ValueTween<float>{[] { return 0.0f; }, set, 1, duration, &node}.WithEase(Ease::Linear);
}

ValueTween<Color> TweenColor(Graphic& graphic, Color to, Seconds duration)
{
    // This sets the alpha too. Next to a TweenAlpha on the same graphic, the one started later has
    // the last word in a frame.
    return TweenProperty(graphic, &Graphic::CurrentColor, &Graphic::SetColor, to, duration);
}

ValueTween<float> TweenAlpha(Graphic& graphic, float to, Seconds duration)
{
    return TweenAlphaOfColor(graphic, to, duration);
}

ValueTween<float> TweenAlpha(SpriteRenderer& renderer, float to, Seconds duration)
{
    return TweenAlphaOfColor(renderer, to, duration);
}

ValueTween<float> TweenAlpha(CanvasGroup& group, float to, Seconds duration)
{
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

ValueTween<float> TweenOrthographicSize(Camera& camera, float to, Seconds duration)
{
    return TweenProperty(camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, to, duration);
}
}
