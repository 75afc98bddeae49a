#pragma once

#include "engine/device/QueuedInput.h"
#include "engine/device/sdl/WindowGeometry.h"

#include <cstdint>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace Vasker::Engine
{
/// Turns SDL's events into the engine's. A press on a bar beside the picture is none.
class SdlInput final : public QueuedInput
{
public:
    explicit SdlInput(const WindowGeometry& geometry);

    bool HasMouse() const override { return true; }
    void SetTextInput(bool isOn) override;

    void Handle(const SDL_Event& event);
    void LosePointers();

private:
    /// The touch screen and its number for the finger.
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    void HandleFinger(InputEventKind kind, const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void PushPointer(InputEventKind kind, int id, Vector2 position);
    int IdOf(FingerKey finger);

    const WindowGeometry& _geometry;
    /// By pointer id. A lifted finger leaves its place to the next.
    std::vector<std::optional<FingerKey>> _fingers;
};
}
