/*
 * Plays the gestures of the pointing hand by two means: triggers on the animator, and a looping
 * tween in `_motion` that moves the hand or sets the triggers again. Animate ends the running loop
 * before it starts the next, so there is one motion at a time. Position and rotation should be set
 * beforehand, since the moving gestures read them when they start.
 */
#include "tutorials/overlay/TutorialHandView.h"

#include "core/errors/Errors.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Vasker::Tutorials
{
namespace
{
const Registered<TutorialHandView> Registration;

namespace Triggers
{
constexpr std::string_view Tap = "Tap";
constexpr std::string_view Release = "Release";
constexpr std::string_view InitialStatic = "InitialStatic";
constexpr std::string_view Spread = "Spread";
}

/// In world units.
constexpr float SwayDistance = 0.5f;
constexpr Seconds SwayDuration = 1s;
constexpr Seconds TapPeriod = 1s;
constexpr float DragReach = 250;
constexpr Seconds DragPause = 0.8s;
constexpr Seconds DragDuration = 1s;
constexpr float FromAboveAngle = 190;
}

void TutorialHandView::Animate(HandAnimation handAnimation)
{
    Stop();
    switch (handAnimation)
    {
    case HandAnimation::None:
        return _animator->SetTrigger(Triggers::InitialStatic);
    case HandAnimation::MovingBackAndForward:
        return MoveBackAndForward();
    case HandAnimation::Tap:
        return TapRepeatedly();
    case HandAnimation::Spread:
        return _animator->SetTrigger(Triggers::Spread);
    case HandAnimation::Drag:
        return Drag();
    }
    throw ArgumentOutOfRange{"handAnimation", static_cast<int>(handAnimation)};
}

void TutorialHandView::KeepInSight(const Rect& room)
{
    const bool isCutOff = Transform().LocalPosition().x + _reach > room.Max.x;
    // The two turns add up to 190 degrees whatever the hand's own angle: at 45 the swivel gets
    // 145.
    _swivel->SetLocalRotation(isCutOff ? FromAboveAngle - Transform().LocalRotation() : 0);
}

void TutorialHandView::DeclareFields(FieldList& fields)
{
    fields.Add("animator", _animator).Add("swivel", _swivel).Add("reach", _reach);
}

void TutorialHandView::OnDisable()
{
    // The animator goes back to "InitialStatic" by itself. A trigger set now would wait, and cut the next gesture off.
    Stop();
}

void TutorialHandView::MoveBackAndForward()
{
    _animator->SetTrigger(Triggers::InitialStatic);
    Node& hand = Transform();
    const float turn = glm::radians(hand.Rotation());
    // The way from the fingertip back along the hand: straight down at 0 degrees, and to the lower
    // right at 45.
    const Vector3 down{std::sin(turn), -std::cos(turn), 0};
    _motion = TweenPosition(hand, hand.Position() + down * SwayDistance, SwayDuration)
                  .WithLoops(Endless, LoopKind::Yoyo)
                  .Play();
}

void TutorialHandView::TapRepeatedly()
{
    const auto tap = [this] { _animator->SetTrigger(Triggers::Tap); };
    tap();
    // The interval only keeps time; the end of each step sets the trigger again, as the first tap
    // came before the loop.
    _motion = Interval(TapPeriod).WithLoops(Endless).OnStepComplete(tap).Play();
}

void TutorialHandView::Drag()
{
    const auto press = [this] {
        _animator->SetTrigger(Triggers::Tap);
        Transform().SetLocalPosition(Vector2{-DragReach, Transform().LocalPosition().y});
    };
    // Read before `press` moves the hand. From x = 0 the drag goes from -250 to 250.
    const float endX = Transform().LocalPosition().x + DragReach;
    press();
    // One round lasts 0.8 + 1 + 0.8 = 2.6 s; then `press` puts the hand back for the next.
    _motion = Sequence(Interval(DragPause), TweenLocalX(Transform(), endX, DragDuration),
                       Callback([this] { _animator->SetTrigger(Triggers::Release); }), Interval(DragPause))
                  .WithLoops(Endless)
                  .OnStepComplete(press)
                  .Play();
}
}
