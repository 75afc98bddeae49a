#pragma once

#include "engine/base/Math.h"

namespace Vasker::Engine
{
/// The screen and its OpenGL ES 3 context. Measures are pixels, with y pointing up.
class IDisplay
{
public:
    virtual ~IDisplay() = default;

    /// The game's picture, without any bars beside it.
    virtual Vector2Int Size() const = 0;

    /// The part of the picture that nothing of the device covers.
    virtual Rect SafeArea() const = 0;

    /// Whether anybody would see this frame. If not, nothing is drawn.
    virtual bool IsVisible() const = 0;

    /// Whether the screen or its GL is still being made, so that asking anything else of them would wait for it.
    virtual bool IsOpening() const { return false; }

    /// Whether its GL keeps pictures in blocks of 4×4 texels as they are. Where it does not, they should reach it
    /// unpacked. Before its GL is there, it may guess that it does: GL then unpacks what comes in blocks as it takes
    /// it.
    virtual bool TakesBlocks() const = 0;

    /// Makes the context current with the screen as its target, and gives the picture's lower left corner in that
    /// target. Throws when there is no GL.
    virtual Vector2Int BeginDrawing() = 0;
    virtual void Present() = 0;
};
}
