/*
 * Draws into an offscreen framebuffer through a GL context that is made at the first BeginDrawing
 * and kept until the display is destroyed. Each BeginDrawing binds that framebuffer at the current
 * size, so a resize takes effect with the next frame.
 */
#include "engine/device/simulated/SimulatedDisplay.h"

#include "engine/device/GlBlocks.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Vasker::Engine
{
/// A context without a window, and a framebuffer that stands for the screen.
class SimulatedDisplay::Surface
{
public:
    Surface()
    {
        // The override priority beats a video driver chosen in the environment. Without SDL's
        // signal handlers, an interrupt ends the process instead of becoming a quit event.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
        }
        // One check covers a failure of the video system, the window or the context, since each of
        // them leaves the context null.
        if (!_context)
            throw std::runtime_error{fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError())};

        _takesBlocks = GlTakesBlocks();
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_stencil);
    }

    ~Surface()
    {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool TakesBlocks() const { return _takesBlocks; }

    void Bind(Vector2Int size)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        // The framebuffer keeps its attachments, so storage is made again only when the size
        // changes.
        if (size == _size)
            return;
        // Attach reads the size from this field, so it is set first.
        _size = size;
        Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(_stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    }

private:
    void Attach(GLuint buffer, GLenum format, GLenum attachment) const
    {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _stencil = 0;
    Vector2Int _size;
    bool _takesBlocks = false;
};

SimulatedDisplay::SimulatedDisplay(Vector2Int size) : _size{size} {}

SimulatedDisplay::~SimulatedDisplay() = default;

bool SimulatedDisplay::TakesBlocks() const
{
    // A refusal wins over everything. Without a surface the answer is yes, so it can turn to no
    // after the first drawing.
    return !_refusesBlocks && (!_surface || _surface->TakesBlocks());
}

Vector2Int SimulatedDisplay::BeginDrawing()
{
    if (!_surface)
        _surface = std::make_unique<Surface>();
    _surface->Bind(_size);
    return {};
}

void SimulatedDisplay::Present()
{
    glFinish();
}

void SimulatedDisplay::SetUnsafeMargins(float bottom, float top)
{
    _unsafeBottom = bottom;
    _unsafeTop = top;
}
}
