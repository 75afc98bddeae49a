#pragma once

#include "engine/base/Subscription.h"
#include "engine/device/InputSource.h"

#include <span>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
class FrameLoop;

/// The mouse with its left button, or a finger, in this frame.
struct Pointer
{
    int Id = MousePointer;
    /// In the picture's pixels, y up.
    Vector2 Position;
    /// The way it has come since the last frame; nothing in the frame of its press.
    Vector2 Delta;
    bool WentDown = false;
    /// From the frame of the press until the one before the release.
    bool IsHeld = false;
    bool WentUp = false;
    /// It went up because it was taken from the player, as by a loss of focus. That is no click.
    bool IsCancelled = false;

    bool IsMouse() const { return Id == MousePointer; }
};

/// What the player does in this frame, whatever is on screen and whether or not touch is locked.
///
/// A frame reports presses or releases but never both, each at its own position. What follows them waits for the
/// next frame, in order, so no tap is lost however quick it is.
class Input
{
public:
    static constexpr float WheelPerNotch = 0.1f;

    Input(FrameLoop& frames, IInputSource& source);

    /// Those that are held or went up in this frame, oldest first. Unchanged until the next frame.
    std::span<const Pointer> Pointers() const { return _pointers; }

    /// All pointers as one: it goes down with the first, is where the oldest held one is, and goes up with the last.
    /// After that it stays where it was, or follows the mouse.
    const Pointer& Primary() const { return _primary; }

    /// The fingers that are held.
    int TouchCount() const;

    /// While it is off, a pointer that goes down beside another is ignored until it is lifted.
    void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }
    bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }

    /// Whether the player last used the mouse rather than a finger; before either, whether there is a mouse.
    bool IsMouseInUse() const { return _isMouseInUse.value_or(_source.HasMouse()); }

    /// Positive away from the player.
    float WheelAxis() const { return _keys.WheelAxis; }

    /// An axis by its name. The wheel's, "Mouse ScrollWheel", is the only one, and any other name throws.
    float Axis(std::string_view name) const;

    bool BackWentDown() const { return _keys.Back; }

    /// Typing is reported only while this is on.
    void SetTextInput(bool isOn);
    bool IsTextInputOn() const { return _isTextInputOn; }

    /// A frame's typing happened in this order: the backspaces, then the text (UTF-8), then enter.
    int Backspaces() const { return _keys.Backspaces; }
    std::string_view TypedText() const { return _keys.Text; }
    bool EnterWentDown() const { return _keys.Enter; }

private:
    struct Keys
    {
        float WheelAxis = 0;
        bool Back = false;
        int Backspaces = 0;
        std::string Text;
        bool Enter = false;
    };

    void Update();
    void ForgetLastFrame();
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);
    void ApplyTyping(const InputEvent& event);
    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id, bool isCancelled);
    void UpdatePrimary();
    Pointer* FindHeld(int id);

    IInputSource& _source;
    std::optional<InputEvent> _waiting;
    std::vector<Pointer> _pointers;
    Pointer _primary;
    Keys _keys;
    std::optional<bool> _isMouseInUse;
    bool _isMultiTouchEnabled = true;
    bool _isTextInputOn = false;
    Subscription _updating;
};
}
