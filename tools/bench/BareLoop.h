#pragma once

#include "SpriteField.h"

#include <array>

namespace Vasker::Bench
{
/// The least that draws a sprite field with GL: one shader that only samples, one buffer and two draw calls.
/// Its GL objects go with the context, which must be current.
class BareLoop
{
public:
    BareLoop(const SpriteField& field, const Engine::Pixels& background, const Engine::Pixels& ball);

    void Draw();

private:
    /// x and y in clip space, then u and v.
    using Corners = std::array<Engine::Vector4, 4>;

    static Corners CornersAround(Engine::Vector2 center, float side);

    const SpriteField& _field;
    std::vector<Corners> _quads;
    unsigned _program;
    unsigned _background;
    unsigned _ball;
    unsigned _vertexArray = 0;
    unsigned _vertices = 0;
};
}
