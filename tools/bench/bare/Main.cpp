#include "../ProcessFigures.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

/// Opens a window like the game's, shows one cleared frame, and prints when that was and the memory that it took.
int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    const SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
    {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("{\"firstFrameAt\": %.3f, \"peakMb\": %.1f}\n", Vasker::Bench::NowMs(), Vasker::Bench::PeakMb());
}
