#pragma once

#include "engine/json/Json.h"

namespace Vasker::Bench
{
/// Has bench call RunGame, in a process that has done nothing else.
constexpr const char* GameRunCommand = "game-run";

/// Starts the game on a new save at its own pace, scrolls the lobby, pans, zooms and searches the fullest episode, and
/// then loads and leaves that many episodes. Gives its figures, with "firstFrameAt" for when the lobby was first seen.
Engine::Json RunGame(int episodes);
}
