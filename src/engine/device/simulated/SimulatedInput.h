#pragma once

#include "engine/device/QueuedInput.h"

#include <map>

namespace Vasker::Engine
{
/// A player's hands. Positions are the picture's pixels, y up; `pointer` is MousePointer or a finger from 0.
class SimulatedInput final : public QueuedInput
{
public:
    bool HasMouse() const override { return _hasMouse; }
    void SetTextInput(bool isOn) override { _isTextInputOn = isOn; }

    void SetHasMouse(bool hasMouse) { _hasMouse = hasMouse; }
    bool IsTextInputOn() const { return _isTextInputOn; }

    void Down(Vector2 position, int pointer = MousePointer);
    void Move(Vector2 position, int pointer = MousePointer);

    /// Lets go where that pointer last was.
    void Up(int pointer = MousePointer);

    /// Takes two frames to reach the game.
    void Tap(Vector2 position, int pointer = MousePointer);

    void LosePointers() { Push({.Kind = InputEventKind::PointersLost}); }
    void Wheel(float notches) { Push({.Kind = InputEventKind::Wheel, .Notches = notches}); }
    void Back() { Push({.Kind = InputEventKind::Back}); }
    void Type(std::string text) { Push({.Kind = InputEventKind::Text, .Text = std::move(text)}); }
    void Backspace() { Push({.Kind = InputEventKind::Backspace}); }
    void Enter() { Push({.Kind = InputEventKind::Enter}); }

private:
    std::map<int, Vector2> _positions;
    bool _hasMouse = true;
    bool _isTextInputOn = false;
};
}
