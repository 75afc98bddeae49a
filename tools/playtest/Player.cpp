/*
 * Turns what a player does into simulated input, and runs the frames in which the game takes it
 * in. Time passes only as these methods run frames, so waits and limits are in game time and not
 * on a real clock. Presses first wait until their target can be reached, and drags and flings
 * share one stroke that differs only in its rest.
 */
#include "playtest/Player.h"

#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <cmath>

namespace Vasker::Playtest
{
namespace
{
constexpr Seconds Patience{20};
constexpr Seconds DragRest{0.4};
constexpr int StrokeFrames = 8;

/// How far each of two fingers moves to zoom about as much as a notch of the wheel does.
constexpr float PinchStep = 10;
}

// The same pointer serves every later tap and stroke: the mouse, or finger 0. The device is told
// which of the two it has.
Player::Player(Vasker::Engine::Engine& engine, SimulatedInput& input, PointerKind pointer)
    : _engine{engine}, _input{input}, _pointer{pointer == PointerKind::Mouse ? MousePointer : 0}
{
    _input.SetHasMouse(pointer == PointerKind::Mouse);
}

Vector2 Player::CentreOf(const Node& node) const
{
    return _engine.Rendering().ScreenRectOf(node).Center();
}

bool Player::CanPress(const Node& node) const
{
    const Vector2 centre = CentreOf(node);
    // A centre off the screen is never looked up and counts as not pressable. Elsewhere the
    // topmost node decides: a label inside a button still counts as the button, while something
    // lying over it does not.
    const Ref<Node> top = Rect{{}, ScreenSize()}.Contains(centre) ? _engine.Rendering().TopNodeAt(centre) : nullptr;
    return top && top->IsUnder(node);
}

void Player::Wait(Seconds duration)
{
    for (long frames = std::lround(duration / SimulatedClock::FrameTime); frames > 0; --frames)
        _engine.RunFrame();
}

void Player::WaitFor(std::string_view what, const std::function<bool()>& hasCome)
{
    // The condition is asked before the first frame, so one that already holds costs no time. It
    // may run frames of its own, as Playthrough's steps do, and those do not count towards the
    // patience.
    for (Seconds waited{}; !hasCome(); waited += SimulatedClock::FrameTime)
    {
        if (waited > Patience)
            throw Stuck{fmt::format("Stuck in the scene \"{}\", waiting for {}", SceneName(), what)};
        _engine.RunFrame();
    }
}

void Player::Tap(Vector2 point)
{
    _input.Tap(point, _pointer);
    _engine.RunFrame();
    _engine.RunFrame();
}

void Player::Press(const Ref<Node>& node)
{
    WaitFor(fmt::format("\"{}\" to take a tap", node->Name()), [&] { return CanPress(*node); });
    // The place is read after the wait, as the node may have moved during it.
    Tap(CentreOf(*node));
}

void Player::Drag(Vector2 from, Vector2 to)
{
    Stroke(from, to, DragRest);
}

void Player::Fling(Vector2 from, Vector2 to)
{
    Stroke(from, to, {});
}

void Player::Zoom(int steps)
{
    const float direction = steps > 0 ? 1 : -1;
    if (_pointer == MousePointer)
    {
        for (int step = 0; step < std::abs(steps); ++step)
        {
            _input.Wheel(direction);
            _engine.RunFrame();
        }
        return;
    }

    const Vector2 middle = ScreenSize() * 0.5f;
    // Half the gap between the fingers, which never falls below 30 pixels. 8 steps closer go from
    // 30 to 110; 8 steps away start at 30 + 80 = 110 and come back to 30.
    Vector2 reach{0, PinchStep * (steps > 0 ? 3 : 3 - steps)};
    _input.Down(middle - reach, 0);
    _input.Down(middle + reach, 1);
    _engine.RunFrame();
    for (int step = 0; step < std::abs(steps); ++step)
    {
        reach.y += PinchStep * direction;
        _input.Move(middle - reach, 0);
        _input.Move(middle + reach, 1);
        _engine.RunFrame();
    }
    _input.Up(0);
    _input.Up(1);
    _engine.RunFrame();
}

void Player::PressBack()
{
    _input.Back();
    _engine.RunFrame();
}

// Takes 8 moves, one a frame, whatever the distance, so a longer stroke is a faster one. The last
// move is exactly at the end point.
void Player::Stroke(Vector2 from, Vector2 to, Seconds rest)
{
    _input.Down(from, _pointer);
    _engine.RunFrame();
    for (int frame = 1; frame <= StrokeFrames; ++frame)
    {
        _input.Move(from + (to - from) * (static_cast<float>(frame) / StrokeFrames), _pointer);
        _engine.RunFrame();
    }
    Wait(rest);
    _input.Up(_pointer);
    _engine.RunFrame();
}
}
