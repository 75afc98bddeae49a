#pragma once

namespace Vasker::Bench
{
struct SpritesResult
{
    double MedianMs;
    double BareMedianMs;

    /// The part of the engine's frame that is spent outside GL.
    double LogicMs;
    int DrawCalls;
};

/// Times a scene of moving sprites against a bare GL loop that draws the same quads. They take turns frame by frame,
/// so that whatever else the machine does slows both. Throws when their pictures differ.
SpritesResult RunSpritesBench(int sprites, int frames);
}
