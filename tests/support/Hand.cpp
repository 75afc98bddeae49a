/*
 * Turns gestures into pointer events on the simulated device. Each press, move or release runs one
 * frame at once, so the game sees every step separately, and the longer gestures are built from
 * these three.
 */
#include "support/Hand.h"

#include "engine/Engine.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Vasker::Engine
{
Vector2 Hand::At(const Ref<Node>& node)
{
    return CurrentEngine().Rendering().ScreenRectOf(*node).Center();
}

void Hand::Down(Vector2 position)
{
    _position = position;
    _device.Input().Down(position, _pointer);
    CurrentEngine().RunFrame();
}

void Hand::MoveTo(Vector2 position)
{
    _position = position;
    _device.Input().Move(position, _pointer);
    CurrentEngine().RunFrame();
}

void Hand::Up()
{
    _device.Input().Up(_pointer);
    CurrentEngine().RunFrame();
}

void Hand::Tap(Vector2 position)
{
    Down(position);
    Up();
}

void Hand::MoveBy(Vector2 way, Seconds duration)
{
    // Steps are measured from the start, as MoveTo changes `_position`. With 4 frames a way of 8
    // pixels stops at 2, 4, 6 and 8. A duration that rounds to no frames moves nothing.
    const Vector2 from = _position;
    const long frames = std::lround(duration / SimulatedClock::FrameTime);
    for (long frame = 1; frame <= frames; ++frame)
        MoveTo(from + way * static_cast<float>(frame) / static_cast<float>(frames));
}

void Hand::Flick(Vector2 from, Vector2 way, Seconds duration)
{
    Down(from);
    MoveBy(way, duration);
    Up();
}

void Hand::Drag(Vector2 from, Vector2 way)
{
    Down(from);
    MoveBy(way);
    MoveBy({});
    Up();
}
}
