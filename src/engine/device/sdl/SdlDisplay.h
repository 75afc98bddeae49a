#pragma once

#include "engine/base/Subscription.h"
#include "engine/device/Display.h"
#include "engine/device/sdl/WindowGeometry.h"

#include <exception>
#include <future>
#include <memory>
#include <string>

namespace Vasker::Engine
{
/// The game's window. Making it and its GL context takes longer than anything else before the first frame, so they are
/// made on a thread of their own while the game gets going, and the frame thread takes the context over when it first
/// needs it. Like SDL's video, it is used on the thread that makes it, which also reads the events.
class SdlDisplay final : public IDisplay
{
public:
    /// `size` is in points, and shrinks to fit the desktop. Throws when there is no display.
    SdlDisplay(const std::string& title, Vector2Int size, bool waitsForVerticalBlank = true);

    /// Waits for the window if it is still being made.
    ~SdlDisplay() override;

    /// The size asked for until the window is there.
    Vector2Int Size() const override { return _geometry.PictureSize(); }
    Rect SafeArea() const override { return {{}, Size()}; }

    /// Waits for the window. Without one nothing is visible.
    bool IsVisible() const override;
    bool IsOpening() const override { return !IsReady(); }
    /// True until the window is there, and false where it could not be made.
    bool TakesBlocks() const override;

    /// Throws when there is no window or no GL.
    Vector2Int BeginDrawing() override;
    void Present() override;

    const WindowGeometry& Geometry() const { return _geometry; }

    /// Begins to make the window and its context, unless that has begun. Until they are made, the thread that made the
    /// display calls no other function of SDL's video but those of the display; once it has set up the rest of SDL, it
    /// begins this.
    void BeginOpening();

    /// Whether the window and its context are there, without waiting for them. Once they could not be made, throws why,
    /// with one line for the player.
    bool IsOpen();

    /// Takes in the window's size after it has changed.
    void Measure();

private:
    struct Window;

    void StartOpening() const;
    /// Whether the window has been made or has failed, without waiting.
    bool IsReady() const;
    /// Waits for the window and makes its context current on this thread, the first time. Empty if it failed.
    Window* Opened() const;

    Subscription _video;
    std::string _title;
    Vector2Int _size;
    bool _waitsForVerticalBlank;
    // The window, on its way and then here, is taken by the first call that needs it, const or not; the only change
    // that callers see is the geometry, as after a resize.
    mutable std::future<std::unique_ptr<Window>> _opening;
    mutable std::unique_ptr<Window> _window;
    mutable std::exception_ptr _failure;
    mutable WindowGeometry _geometry;
};
}
