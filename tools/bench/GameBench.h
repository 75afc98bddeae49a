#pragma once

#include "engine/json/Json.h"

namespace Vasker::Bench
{
/// Measures a bare window and then the game, each in a new process, with that many episodes loaded and left at the end.
/// They show nothing and make no sound, unless SDL_VIDEODRIVER or SDL_AUDIODRIVER says otherwise.
Engine::Json RunGameBench(int episodes);
}
