#pragma once

#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// Draws the scenes, and says what lies where on the screen. Only drawing needs GL or a frame.
class Renderer
{
public:
    /// The nodes whose collider or graphic lies under a screen point: the topmost first, and each once.
    std::vector<Ref<Node>> NodesAt(Vector2 screenPoint);

    /// The first of them, without allocating; empty when there is none.
    Ref<Node> TopNodeAt(Vector2 screenPoint);

    /// From the world that `node` stands in to screen pixels.
    Affine WorldToScreen(const Node& node) const;

    /// The box on the screen around the node's rectangle, else its collider, else its sprite, else its origin.
    Rect ScreenRectOf(const Node& node) const;
};
}
