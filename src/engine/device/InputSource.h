#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>

namespace Vasker::Engine
{
/// The id of the mouse with its left button. Fingers have ids from 0.
constexpr int MousePointer = -1;

enum class InputEventKind
{
    PointerDown,
    PointerMove,
    PointerUp,
    /// No release will come for whatever is held.
    PointersLost,
    Wheel,
    Back,
    Text,
    Backspace,
    Enter
};

struct InputEvent
{
    InputEventKind Kind{};
    int PointerId = MousePointer;
    /// In the picture's pixels, y up. A drag may leave the picture.
    Vector2 Position;
    /// Positive away from the player.
    float Notches = 0;
    /// UTF-8.
    std::string Text;
};

/// What the player does, as it happens. The game reads Input instead.
class IInputSource
{
public:
    virtual ~IInputSource() = default;

    /// The oldest event that has not been taken yet.
    virtual std::optional<InputEvent> TakeEvent() = 0;

    virtual bool HasMouse() const = 0;

    /// Brings up the on-screen keyboard or input method, where there is one.
    virtual void SetTextInput(bool isOn) = 0;
};
}
