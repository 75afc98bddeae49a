#pragma once

#include "engine/animation/Tween.h"

/// Tweens of the engine's own properties. The target of each is its first argument.
namespace Vasker::Engine
{
class Camera;
class CanvasGroup;
class Graphic;
class Node;
class RectTransform;
class SpriteRenderer;

ValueTween<Vector3> TweenPosition(Node& node, Vector3 to, Seconds duration);
ValueTween<Vector3> TweenLocalPosition(Node& node, Vector3 to, Seconds duration);
ValueTween<float> TweenLocalX(Node& node, float to, Seconds duration);
ValueTween<float> TweenLocalY(Node& node, float to, Seconds duration);
ValueTween<Vector3> TweenScale(Node& node, Vector3 to, Seconds duration);
ValueTween<Vector3> TweenScale(Node& node, float to, Seconds duration);

/// Its target is the node, like that of every other tween of a place.
ValueTween<Vector2> TweenAnchoredPosition(RectTransform& rectangle, Vector2 to, Seconds duration);

/// Swings the scale out by `amount` and back past its start by `elasticity` times as much. It does so `vibrations`
/// times, weaker each time, and ends where it began.
Tween PunchScale(Node& node, Vector3 amount, Seconds duration, int vibrations, float elasticity);

ValueTween<Color> TweenColor(Graphic& graphic, Color to, Seconds duration);
ValueTween<float> TweenAlpha(Graphic& graphic, float to, Seconds duration);
ValueTween<float> TweenAlpha(SpriteRenderer& renderer, float to, Seconds duration);
ValueTween<float> TweenAlpha(CanvasGroup& group, float to, Seconds duration);
ValueTween<float> TweenOrthographicSize(Camera& camera, float to, Seconds duration);
}
