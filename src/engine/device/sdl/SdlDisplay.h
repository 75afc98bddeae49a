#pragma once

#include "engine/base/Subscription.h"
#include "engine/device/Display.h"
#include "engine/device/sdl/WindowGeometry.h"

#include <string>

struct SDL_Window;

namespace Vasker::Engine
{
/// The game's window.
class SdlDisplay final : public IDisplay
{
public:
    /// `size` is in points, and shrinks to fit the desktop. Throws when there is no display or no GL.
    SdlDisplay(const std::string& title, Vector2Int size);

    Vector2Int Size() const override { return _geometry.PictureSize(); }
    Rect SafeArea() const override { return {{}, Size()}; }
    bool IsVisible() const override;
    bool TakesBlocks() const override { return _takesBlocks; }
    Vector2Int BeginDrawing() override;
    void Present() override;

    const WindowGeometry& Geometry() const { return _geometry; }

    /// Takes in the window's size after it has changed.
    void Measure();

private:
    Subscription _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    WindowGeometry _geometry;
    bool _takesBlocks = false;
};
}
