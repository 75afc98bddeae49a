/*
 * Turns gestures into queued pointer events, and keeps each pointer's latest position so that Up,
 * which is given none, can report where it let go.
 */
#include "engine/device/simulated/SimulatedInput.h"

namespace Vasker::Engine
{
void SimulatedInput::Down(Vector2 position, int pointer)
{
    _positions[pointer] = position;
    Push({InputEventKind::PointerDown, pointer, position});
}

void SimulatedInput::Move(Vector2 position, int pointer)
{
    _positions[pointer] = position;
    Push({InputEventKind::PointerMove, pointer, position});
}

void SimulatedInput::Up(int pointer)
{
    Push({InputEventKind::PointerUp, pointer, _positions[pointer]});
}

void SimulatedInput::Tap(Vector2 position, int pointer)
{
    Down(position, pointer);
    Up(pointer);
}
}
