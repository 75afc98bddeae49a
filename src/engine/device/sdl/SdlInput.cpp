/*
 * Translates SDL's mouse, touch, wheel, key and text events into queued engine events, with
 * positions converted to the picture's coordinates. Handle sorts events by type, and mouse and
 * finger events meet in PushPointer, which drops presses on the bars. _fingers remembers which
 * touch holds which pointer id from its first event until it lifts or LosePointers clears them
 * all.
 */
#include "engine/device/sdl/SdlInput.h"

#include <SDL.h>

namespace Vasker::Engine
{
using enum InputEventKind;

SdlInput::SdlInput(const WindowGeometry& geometry) : _geometry{geometry}
{
    // Otherwise each finger would also be reported as the mouse, or the mouse as a finger.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may switch text input on by itself when video starts.
    SetTextInput(false);
}

void SdlInput::SetTextInput(bool isOn)
{
    if (isOn)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlInput::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
        {
            PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, MousePointer,
                        _geometry.PointToPicture({event.button.x, event.button.y}));
        }
        return;
    case SDL_MOUSEMOTION:
        return PushPointer(PointerMove, MousePointer, _geometry.PointToPicture({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
        return Push({.Kind = Wheel, .Notches = event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return HandleFinger(PointerDown, event.tfinger);
    case SDL_FINGERMOTION:
        return HandleFinger(PointerMove, event.tfinger);
    case SDL_FINGERUP:
        return HandleFinger(PointerUp, event.tfinger);
    case SDL_KEYDOWN:
        return HandleKey(event.key);
    case SDL_TEXTINPUT:
        return Push({.Kind = Text, .Text = event.text.text});
    }
}

void SdlInput::LosePointers()
{
    _fingers.clear();
    Push({.Kind = PointersLost});
}

void SdlInput::HandleFinger(InputEventKind kind, const SDL_TouchFingerEvent& event)
{
    // A touch pad reports its fingers too, but they only move the mouse.
    const SDL_TouchDeviceType surface = SDL_GetTouchDeviceType(event.touchId);
    if (surface == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || surface == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    const int id = IdOf({event.touchId, event.fingerId});
    PushPointer(kind, id, _geometry.FractionToPicture({event.x, event.y}));
    // Freed only after the release is queued, since that event still needs the id.
    if (kind == PointerUp)
        _fingers[id].reset();
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& event)
{
    // Backspace repeats while it is held, but Back and Enter count once for each press.
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE)
        Push({.Kind = Backspace});
    else if (!event.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK))
        Push({.Kind = Back});
    else if (!event.repeat && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
        Push({.Kind = Enter});
}

void SdlInput::PushPointer(InputEventKind kind, int id, Vector2 position)
{
    // Only presses are filtered. A drag that began on the picture may move or end over a bar, and
    // its release must still arrive.
    if (kind != PointerDown || !_geometry.IsOnBar(position))
        Push({kind, id, position});
}

int SdlInput::IdOf(FingerKey finger)
{
    // The finger's own place is sought before a free one, or its id could change halfway. Fingers
    // A and B get 0 and 1; when A lifts, B stays 1 and a new finger C takes 0. A further finger D
    // finds no free place and is appended as 2.
    auto place = std::find(_fingers.begin(), _fingers.end(), finger);
    if (place == _fingers.end())
        place = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    if (place == _fingers.end())
        place = _fingers.emplace(place);
    *place = finger;
    return static_cast<int>(place - _fingers.begin());
}
}
