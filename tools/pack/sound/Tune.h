#pragma once

#include "pack/sound/Studio.h"
#include "pack/sound/Waveform.h"

namespace Vasker::Pack
{
/// Plays a tune in ABC notation once, and lets its last notes ring out. Throws SoundError.
Waveform RenderTune(const std::string& abc, const Studio& studio);

/// The same, exactly as long as its bars, to be repeated without a seam.
Waveform RenderLoop(const std::string& abc, const Studio& studio);
}
