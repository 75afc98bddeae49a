#pragma once

#include "engine/render/Pixels.h"

#include <span>

namespace Vasker::Bench
{
/// What the engine and the bare loop both draw: a background, and sprites that drift across it. Measures are pixels.
class SpriteField
{
public:
    static constexpr Engine::Vector2Int ScreenSize{540, 960};
    static constexpr float SpriteSize = 48;

    /// The same for the same count, in every run.
    explicit SpriteField(int count);

    /// 1024 texels each way, opaque, and shown one to a pixel in the middle of the screen.
    static Engine::Pixels Background();

    /// 128 texels each way, with soft edges.
    static Engine::Pixels Ball();

    /// Moves every sprite on by one frame. None ever leaves the screen.
    void Step();

    /// Of the sprites' centres.
    std::span<const Engine::Vector2> Positions() const { return _positions; }

private:
    std::vector<Engine::Vector2> _positions;
    std::vector<Engine::Vector2> _velocities;
};
}
