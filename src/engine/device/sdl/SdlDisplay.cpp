#include "engine/device/sdl/SdlDisplay.h"

#include "engine/base/ScopeExit.h"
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
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void AskForGl()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::runtime_error NoGl()
{
    return std::runtime_error{fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError())};
}

/// Keeps what it has when the window has no area, as while it is minimised on some desktops.
WindowGeometry MeasureOf(SDL_Window* window, const WindowGeometry& before)
{
    Vector2Int points;
    Vector2Int pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return std::min({points.x, points.y, pixels.x, pixels.y}) > 0 ? WindowGeometry{points, pixels} : before;
}
}

struct SdlDisplay::Window
{
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Handle{nullptr, SDL_DestroyWindow};
    /// Goes before the window.
    std::unique_ptr<void, void (*)(void*)> Context{nullptr, SDL_GL_DeleteContext};
    bool TakesBlocks = false;

    /// On the thread that opens it, which leaves the context current on none.
    static std::unique_ptr<Window> Open(const std::string& title, Vector2Int size, bool waitsForVerticalBlank)
    {
        // SDL keeps the current context and the last error for each thread, and frees them itself only for its own.
        const ScopeExit forgetThread{[] { SDL_TLSCleanup(); }};
        auto window = std::make_unique<Window>();
        window->Handle.reset(OpenWindow(title, size));
        if (window->Handle)
            window->Context.reset(SDL_GL_CreateContext(window->Handle.get()));
        if (!window->Context)
            throw NoGl();
        window->TakesBlocks = GlTakesBlocks();
        SDL_SetWindowMinimumSize(window->Handle.get(), SmallestWindow.x, SmallestWindow.y);
        // Where there is no vsync, the clock alone keeps the pace.
        SDL_GL_SetSwapInterval(waitsForVerticalBlank ? 1 : 0);
        if (SDL_GL_MakeCurrent(window->Handle.get(), nullptr) != 0)
            throw NoGl();
        return window;
    }
};

SdlDisplay::SdlDisplay(const std::string& title, Vector2Int size, bool waitsForVerticalBlank)
    : _video{StartVideo()}, _title{title}, _size{FitToDesktop(size)}, _waitsForVerticalBlank{waitsForVerticalBlank},
      _geometry{_size, _size}
{
    AskForGl();
}

SdlDisplay::~SdlDisplay()
{
    if (_opening.valid())
        _opening.wait();
}

void SdlDisplay::BeginOpening()
{
    StartOpening();
}

void SdlDisplay::StartOpening() const
{
    if (!_opening.valid() && !_window && !_failure)
        _opening = std::async(std::launch::async, &Window::Open, _title, _size, _waitsForVerticalBlank);
}

bool SdlDisplay::IsReady() const
{
    StartOpening();
    return !_opening.valid() || _opening.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

bool SdlDisplay::IsOpen()
{
    if (!IsReady())
        return false;
    if (!Opened())
        std::rethrow_exception(_failure);
    return true;
}

SdlDisplay::Window* SdlDisplay::Opened() const
{
    StartOpening();
    if (!_opening.valid())
        return _window.get();
    try
    {
        auto window = _opening.get();
        if (SDL_GL_MakeCurrent(window->Handle.get(), window->Context.get()) != 0)
            throw NoGl();
        _geometry = MeasureOf(window->Handle.get(), _geometry);
        _window = std::move(window);
    }
    catch (...)
    {
        _failure = std::current_exception();
    }
    return _window.get();
}

bool SdlDisplay::IsVisible() const
{
    const Window* window = Opened();
    return window && (SDL_GetWindowFlags(window->Handle.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlDisplay::TakesBlocks() const
{
    // Nearly every GL does, so the loads that come before it guess so rather than wait for it.
    if (!IsReady())
        return true;
    const Window* window = Opened();
    return window && window->TakesBlocks;
}

Vector2Int SdlDisplay::BeginDrawing()
{
    if (!Opened())
        std::rethrow_exception(_failure);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return _geometry.PictureOrigin();
}

void SdlDisplay::Present()
{
    if (const Window* window = Opened())
        SDL_GL_SwapWindow(window->Handle.get());
}

void SdlDisplay::Measure()
{
    if (const Window* window = Opened())
        _geometry = MeasureOf(window->Handle.get(), _geometry);
}
}
