#pragma once

#include "engine/Engine.h"
#include "engine/json/Json.h"

namespace Vasker::Playtest
{
using namespace Engine;

/// The active scene's name, and every active node with its place on the screen and its components' fields.
Json DescribeScenes(const Vasker::Engine::Engine& engine);
}
