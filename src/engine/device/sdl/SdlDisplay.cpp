#include "engine/device/sdl/SdlDisplay.h"

#include "engine/device/GlBlocks.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
constexpr Vector2Int SmallestWindow{135, 240};

/// Of the desktop's height, for a window that would not fit. The rest is for its title bar.
constexpr float FittedHeight = 0.92f;

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

Subscription StartVideo()
{
    // Left to itself, SDL falls back to drivers that show nothing, and the game would run unseen.
    if (!IsSet("SDL_VIDEODRIVER"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    // Without a driver GLX ends the process, where EGL just fails. EGL's own log would bury our one line about it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", false);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error{fmt::format("There is no display to open a window on: {}", SDL_GetError())};
    return Subscription::OnDispose([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
}

Vector2Int FitToDesktop(Vector2Int size)
{
    SDL_Rect desktop{};
    const bool hasDesktop = SDL_GetCurrentVideoDriver() != std::string_view{"offscreen"};
    if (!hasDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h)
        return size;
    return Vector2{size} * (FittedHeight * static_cast<float>(desktop.h) / static_cast<float>(size.y));
}

SDL_Window* OpenWindow(const std::string& title, Vector2Int size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}
}

SdlDisplay::SdlDisplay(const std::string& title, Vector2Int size)
    : _video{StartVideo()}, _window{OpenWindow(title, FitToDesktop(size)), SDL_DestroyWindow},
      _context{_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext}
{
    if (!_context)
        throw std::runtime_error{fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError())};
    _takesBlocks = GlTakesBlocks();

    SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.x, SmallestWindow.y);
    // Where there is no vsync, the clock alone keeps the pace.
    SDL_GL_SetSwapInterval(1);
    Measure();
}

bool SdlDisplay::IsVisible() const
{
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Vector2Int SdlDisplay::BeginDrawing()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return _geometry.PictureOrigin();
}

void SdlDisplay::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

void SdlDisplay::Measure()
{
    Vector2Int points;
    Vector2Int pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    if (std::min({points.x, points.y, pixels.x, pixels.y}) > 0)
        _geometry = {points, pixels};
}
}
