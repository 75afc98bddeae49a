#pragma once

#include "engine/base/Seconds.h"

#include <string>

namespace Vasker::Engine
{
/// The peak of every tone.
inline constexpr double ToneLevel = 0.25;

/// The Ogg bytes of a sine wave.
std::string Tone(int hertz, Seconds length, int sampleRate = 44100);
}
