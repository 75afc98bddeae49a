#pragma once

namespace Vasker::Engine
{
/// How a change is spread over its time. "In" starts gently and "Out" ends gently; "Back" overshoots at that end.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    /// Nothing until the very end.
    Step
};

/// How much of the change is made at `progress`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float progress);
}
