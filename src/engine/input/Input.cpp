/*
 * Turns the source's queue of events into one state of pointers, wheel and keys per frame. Update
 * runs in the loop's input phase: it clears the last frame's changes, applies events until
 * MustWait holds one back, then derives the primary pointer. The held event stays in _waiting and
 * is tried first in the next frame, which keeps the order.
 */
#include "engine/input/Input.h"

#include "engine/async/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

namespace Vasker::Engine
{
Input::Input(FrameLoop& frames, IInputSource& source)
    : _source{source}, _updating{frames.On(FramePhase::Input, [this] { Update(); })}
{
}

int Input::TouchCount() const
{
    return static_cast<int>(
        std::ranges::count_if(_pointers, [](const Pointer& pointer) { return pointer.IsHeld && !pointer.IsMouse(); }));
}

float Input::Axis(std::string_view name) const
{
    if (name != "Mouse ScrollWheel")
        throw std::invalid_argument{"There is no input axis called " + std::string{name}};
    return WheelAxis();
}

void Input::SetTextInput(bool isOn)
{
    _isTextInputOn = isOn;
    _source.SetTextInput(isOn);
}

void Input::Update()
{
    ForgetLastFrame();
    if (!_waiting)
        _waiting = _source.TakeEvent();
    // A quick tap takes two frames: the press is applied, the release waits because WentDown is
    // set, and the next frame clears that flag and applies it.
    for (; _waiting && !MustWait(*_waiting); _waiting = _source.TakeEvent())
        Apply(*_waiting);
    UpdatePrimary();
}

void Input::ForgetLastFrame()
{
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.WentUp; });
    for (Pointer& pointer : _pointers)
        pointer = {.Id = pointer.Id, .Position = pointer.Position, .IsHeld = true};
    // Reset apart from the list, because UpdatePrimary leaves it alone once no pointer remains.
    _primary = {.Id = _primary.Id, .Position = _primary.Position, .IsHeld = _primary.IsHeld};
    _keys = {};
}

bool Input::MustWait(const InputEvent& event) const
{
    // Moving a pointer in the frame of its press or release would change the position reported for
    // it.
    const auto isPinned = [&](const Pointer& pointer) {
        return pointer.Id == event.PointerId && (pointer.WentDown || pointer.WentUp);
    };
    // A release can give a text field the keyboard, so what is typed after it belongs to the next frame.
    const bool hasRelease = std::ranges::any_of(_pointers, &Pointer::WentUp);

    switch (event.Kind)
    {
    case InputEventKind::PointerDown:
        return hasRelease;
    case InputEventKind::PointerMove:
        return std::ranges::any_of(_pointers, isPinned);
    case InputEventKind::PointerUp:
    case InputEventKind::PointersLost:
        return std::ranges::any_of(_pointers, &Pointer::WentDown);
    case InputEventKind::Wheel:
        return false;
    case InputEventKind::Back:
        return _keys.Back;
    case InputEventKind::Backspace:
        // Backspaces are reported ahead of text, so one that follows text must wait: "a",
        // backspace, "b" gives "a" in one frame, then a backspace and "b" in the next.
        return hasRelease || _keys.Enter || !_keys.Text.empty();
    case InputEventKind::Text:
    case InputEventKind::Enter:
        return hasRelease || _keys.Enter;
    }
    return false;
}

void Input::Apply(const InputEvent& event)
{
    switch (event.Kind)
    {
    case InputEventKind::PointerDown:
        Press(event.PointerId, event.Position);
        break;
    case InputEventKind::PointerMove:
        Move(event.PointerId, event.Position);
        break;
    case InputEventKind::PointerUp:
        Move(event.PointerId, event.Position);
        Release(event.PointerId, false);
        break;
    case InputEventKind::PointersLost:
        // Release only sets flags and erases nothing, so the loop can run over _pointers
        // meanwhile.
        for (const Pointer& pointer : _pointers)
            Release(pointer.Id, true);
        break;
    case InputEventKind::Wheel:
        _isMouseInUse = true;
        _keys.WheelAxis += event.Notches * WheelPerNotch;
        break;
    case InputEventKind::Back:
        _keys.Back = true;
        break;
    case InputEventKind::Text:
    case InputEventKind::Backspace:
    case InputEventKind::Enter:
        ApplyTyping(event);
        break;
    }
}

void Input::ApplyTyping(const InputEvent& event)
{
    if (!_isTextInputOn)
        return;
    _keys.Backspaces += event.Kind == InputEventKind::Backspace;
    _keys.Text += event.Text;
    // Assigning cannot clear an earlier enter, as MustWait holds back typing once Enter is set.
    _keys.Enter = event.Kind == InputEventKind::Enter;
}

void Input::Press(int id, Vector2 position)
{
    // An ignored press adds no pointer, so Release later finds nothing held and does nothing.
    if (FindHeld(id) || (!_isMultiTouchEnabled && !_pointers.empty()))
        return;
    _isMouseInUse = id == MousePointer;
    _pointers.push_back({.Id = id, .Position = position, .WentDown = true, .IsHeld = true});
}

void Input::Move(int id, Vector2 position)
{
    if (Pointer* pointer = FindHeld(id))
    {
        // Moves within a frame add up: x going from 10 to 14 and then to 11 gives 4 - 3 = 1.
        pointer->Delta += position - pointer->Position;
        pointer->Position = position;
    }
    else if (id == MousePointer && _pointers.empty())
    {
        _primary.Id = id;
        _primary.Position = position;
    }
}

void Input::Release(int id, bool isCancelled)
{
    if (Pointer* pointer = FindHeld(id))
    {
        pointer->IsHeld = false;
        pointer->WentUp = true;
        pointer->IsCancelled = isCancelled;
    }
}

void Input::UpdatePrimary()
{
    if (_pointers.empty())
        return;
    const auto oldestHeld = std::ranges::find_if(_pointers, &Pointer::IsHeld);
    // The list is in press order, so the first held one is the oldest. Lifting the first of two
    // fingers passes the primary to the second without a WentUp; when none is held, the front one
    // reports the release.
    _primary = oldestHeld != _pointers.end() ? *oldestHeld : _pointers.front();
}

Pointer* Input::FindHeld(int id)
{
    const auto found = std::ranges::find(_pointers, id, &Pointer::Id);
    return found != _pointers.end() && found->IsHeld ? &*found : nullptr;
}
}
