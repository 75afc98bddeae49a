#pragma once

#include "pack/sound/Studio.h"
#include "pack/sound/Waveform.h"

namespace Vasker::Pack
{
/// Makes an effect by mixing the layers that its recipe lists, one to a line. Throws SoundError.
///
/// | [at SECONDS] synth …                    | a layer from sox's synthesiser, and any effects after it            |
/// | [at SECONDS] notes INSTRUMENT TEMPO ABC | a layer of quavers: a General MIDI program, and crotchets a minute  |
/// | then EFFECTS                            | changes the layer above                                             |
/// | all EFFECTS                             | changes the mix of everything above                                 |
/// | # …                                     | a comment                                                           |
Waveform RenderRecipe(const std::string& recipe, const Studio& studio);
}
