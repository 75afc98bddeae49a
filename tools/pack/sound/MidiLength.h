#pragma once

#include "engine/base/Seconds.h"

#include <string_view>

namespace Vasker::Pack
{
/// How long the music in a file from abc2midi lasts: to the end of its last note or rest, through any changes of
/// tempo.
Engine::Seconds MidiLength(std::string_view midi);
}
