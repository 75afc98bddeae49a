#pragma once

#include "support/PixelTest.h"

#include <cmath>

namespace Vasker::Engine
{
/// Has a camera that shows a world unit as 100 pixels, and two sprites that are one unit large: "square" and "disc",
/// both white.
class RenderTest : public PixelTest
{
protected:
    static constexpr Vector2 Middle{270, 480};

    RenderTest()
    {
        AddSolidSprite("square", "white");
        AddSprite("disc", {100, 100}, [](Vector2Int at) {
            return Color{1, 1, 1, std::hypot(at.x - 49.5f, at.y - 49.5f) < 50 ? 1.0f : 0.0f};
        });
        Eye = Build(R"(<Node><Camera orthographicSize="4.8"/></Node>)")->GetComponent<Camera>();
    }

    /// The names of the nodes under a pixel, the topmost first, with blanks between them.
    std::string HitsAt(Vector2 pixel) const
    {
        std::string names;
        for (const Ref<Node>& node : Rendering().NodesAt(pixel))
            names += (names.empty() ? "" : " ") + node->Name();
        return names;
    }

    Ref<Camera> Eye;
};

MATCHER_P2(IsBox, min, max, "")
{
    const auto isNear = [](Vector2 one, Vector2 other) { return std::hypot(one.x - other.x, one.y - other.y) < 0.01f; };
    *result_listener << "from " << arg.Min.x << " " << arg.Min.y << " to " << arg.Max.x << " " << arg.Max.y;
    return isNear(arg.Min, min) && isNear(arg.Max, max);
}

inline auto Spans(float left, float bottom, float right, float top)
{
    return IsBox(Vector2{left, bottom}, Vector2{right, top});
}
}
