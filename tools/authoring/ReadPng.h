#pragma once

#include "authoring/Prelude.h"
#include "engine/render/Pixels.h"

#include <string>

namespace Vasker::Authoring
{
/// As RGBA, with the colour multiplied by alpha. Throws std::runtime_error, naming the file.
Pixels ReadPng(const std::string& path);
}
