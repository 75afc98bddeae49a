#pragma once

#include "pack/sound/Studio.h"
#include "pack/sound/Waveform.h"

namespace Vasker::Pack
{
/// The peak at which sounds are made. sox clips at 1, so this leaves its effects room to add to them.
inline constexpr float WorkingPeak = 0.25f;

// Both take a chain of sox effects, word by word. They throw for any word that does not merely shape sound.

/// Runs a chain that begins with "synth".
Waveform Synthesise(std::vector<std::string> effects, const Studio& studio);

Waveform ApplyEffects(const Waveform& sound, const std::vector<std::string>& effects, const Studio& studio);
}
