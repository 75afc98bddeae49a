/*
 * Hands a URL to the desktop through SDL, and logs any failure.
 */
#include "engine/device/sdl/SdlLinks.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace Vasker::Engine
{
void SdlLinks::Open(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}
}
