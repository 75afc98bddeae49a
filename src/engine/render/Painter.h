#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteShapes.h"

namespace Vasker::Engine
{
/// Turns what can be seen of the draw order into a batcher's quads. One serves for one frame.
class Painter
{
public:
    /// The shapes are kept for the next frame.
    Painter(DrawOrder& order, Batcher& batcher, SpriteShapes& shapes)
        : _order{order}, _batcher{batcher}, _shapes{shapes}
    {
    }

    /// The order must be fresh.
    void PaintAll(Vector2 screenSize);

private:
    bool IsShown(const DrawOrder::Item& item) const;
    /// Notes which items cannot show, and which sprites are known to lie out of view.
    void PassOver();
    void Prefetch() const;
    void BuildMeshes();
    void PaintSprite(std::size_t place, const DrawOrder::Item& item, const SpriteRenderer& renderer);
    void PaintGraphic(const DrawOrder::Item& item, const Graphic& graphic);
    void AddQuads(const DrawOrder::Item& item, Paint paint, std::span<const Quad> quads, const Affine& toScreen,
                  Color tint, bool isAdditive);
    static bool IsBlended(const Paint& paint, Color tint, const Rect& bounds);
    /// `bounds` are those of the quads on the screen and within the clip.
    void Place(const DrawOrder::Item& item, Paint paint, std::span<const Quad> quads, const Rect& bounds,
               const Affine& toScreen, Color tint, bool isAdditive = false);
    void FillStencil(int mask);

    DrawOrder& _order;
    Batcher& _batcher;
    SpriteShapes& _shapes;
    Rect _screen;

    /// The mask that the stencil holds, a bit for it and for each around it, and what those bits are where it shows.
    int _stencilMask = DrawOrder::NoMask;
    std::uint8_t _stencilBits = 0;
    std::uint8_t _stencilValues = 0;
};
}
