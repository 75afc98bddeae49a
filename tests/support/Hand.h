#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Seconds.h"
#include "engine/device/InputSource.h"

namespace Vasker::Engine
{
class Node;
class SimulatedDevice;

/// Works one pointer of the simulated device, and runs the current engine's frames until the game has felt each step.
/// Positions are screen pixels, y up.
class Hand
{
public:
    /// `pointer` is MousePointer or a finger from 0.
    explicit Hand(SimulatedDevice& device, int pointer = 0) : _device{device}, _pointer{pointer} {}

    /// Where the middle of the node is on the screen.
    static Vector2 At(const Ref<Node>& node);

    void Down(Vector2 position);
    void MoveTo(Vector2 position);
    void Up();
    void Tap(Vector2 position);

    /// Moves evenly, a little in every frame.
    void MoveBy(Vector2 way, Seconds duration = 0.2s);

    /// Lets go while still moving.
    void Flick(Vector2 from, Vector2 way, Seconds duration = 0.1s);

    /// Comes to rest before it lets go.
    void Drag(Vector2 from, Vector2 way);

private:
    SimulatedDevice& _device;
    int _pointer;
    Vector2 _position;
};
}
