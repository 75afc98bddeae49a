#include "audit/Reach.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Vasker::Audit
{
namespace
{
/// Sizes between the closest and the farthest that are tried, both ends included.
constexpr int SizeSteps = 12;

/// Of the screen, kept between an item and a cover, so that an item that only touches one is clear of it.
constexpr float Clearance = 1e-4f;

/// An interval of the camera's position on one axis.
struct Span
{
    float Low = 0;
    float High = 0;
};

/// Where the camera may not stand, on both axes, so that the item stays off a cover. The edges themselves are allowed.
struct Forbidden
{
    Span X;
    Span Y;

    bool Holds(Vector2 point) const
    {
        return point.x > X.Low && point.x < X.High && point.y > Y.Low && point.y < Y.High;
    }
};

std::optional<CameraView> ClearViewAt(const Rect& item, const CameraReach& reach, float size)
{
    const Vector2 view{2 * size * reach.Aspect, 2 * size};
    // The item is whole on the screen.
    Rect allowed{item.Max - view * 0.5f, item.Min + view * 0.5f};
    const Rect places = reach.Places(size);
    allowed = {glm::max(allowed.Min, places.Min), glm::min(allowed.Max, places.Max)};
    if (allowed.Min.x > allowed.Max.x || allowed.Min.y > allowed.Max.y)
        return std::nullopt;

    std::vector<Forbidden> forbidden;
    std::vector<float> xs{allowed.Min.x, allowed.Max.x};
    std::vector<float> ys{allowed.Min.y, allowed.Max.y};
    for (const Rect& cover : reach.Covers)
    {
        // The camera is at c: a world point p shows at (p - c) / view + 0.5.
        const Vector2 low = item.Min - (cover.Max + Clearance - 0.5f) * view;
        const Vector2 high = item.Max - (cover.Min - Clearance - 0.5f) * view;
        forbidden.push_back({{low.x, high.x}, {low.y, high.y}});
        xs.insert(xs.end(), {low.x, high.x});
        ys.insert(ys.end(), {low.y, high.y});
    }

    // If any place is clear, so is one whose coordinates are each an edge of something: slide it left and down.
    for (const float x : xs)
    {
        for (const float y : ys)
        {
            const Vector2 place{x, y};
            if (x < allowed.Min.x || x > allowed.Max.x || y < allowed.Min.y || y > allowed.Max.y)
                continue;
            if (std::ranges::none_of(forbidden, [place](const Forbidden& area) { return area.Holds(place); }))
                return CameraView{place, size};
        }
    }
    return std::nullopt;
}
}

std::optional<CameraView> ClearView(const Rect& item, const CameraReach& reach)
{
    for (int step = 0; step <= SizeSteps; ++step)
    {
        // Evenly in scale, as a pinch changes it.
        const float size = reach.MinSize * std::pow(reach.MaxSize / reach.MinSize, step / float{SizeSteps});
        if (const std::optional<CameraView> view = ClearViewAt(item, reach, size))
            return view;
    }
    return std::nullopt;
}
}
