/*
 * Computes how far a change has come from how much of its time is spent.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Vasker::Engine
{
namespace
{
/// Makes the back eases overshoot by a tenth.
constexpr float Overshoot = 1.70158f;
}

float Eased(Ease ease, float progress)
{
    // Settled first because the formulas miss the ends: InExpo would give 2^-10 at 0.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;

    // Turns an In curve round to make its Out: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto mirrored = [progress](Ease inward) { return 1 - Eased(inward, 1 - progress); };
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return progress * progress;
    case Ease::OutQuad:
        return mirrored(Ease::InQuad);
    case Ease::InOutSine:
        return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
    case Ease::InExpo:
        return std::exp2(10 * (progress - 1));
    case Ease::OutExpo:
        return mirrored(Ease::InExpo);
    case Ease::InBack:
        // Dips below 0 before it rises: at 0.5 it is about -0.088.
        return progress * progress * ((Overshoot + 1) * progress - Overshoot);
    case Ease::OutBack:
        return mirrored(Ease::InBack);
    case Ease::Step:
        return 0;
    }
    return progress;
}
}
