#include "audit/Reach.h"

#include <gtest/gtest.h>

namespace Vasker::Audit
{
namespace
{
/// A map of 20 by 30 on a screen of 9:16 whose lower fifth is a panel, with a column a little above the panel's right
/// end and a button in the upper left corner. The camera stands anywhere that keeps the map in view above the panel.
CameraReach Reach()
{
    CameraReach reach{.MinSize = 5, .MaxSize = 12, .Aspect = 0.5625f};
    reach.Places = [aspect = reach.Aspect](float size) {
        const float sideways = size * aspect;
        return Rect{{-10 + sideways, -15 + size * 0.6f}, {10 - sideways, 15 - size}};
    };
    reach.Covers = {{{-1, -1}, {2, 0.2f}}, {{0.85f, 0.22f}, {1, 0.5f}}, {{0, 0.9f}, {0.15f, 1}}};
    return reach;
}

TEST(Reach, AnItemIsInReachUnlessACoverHidesItWhereverTheCameraMayStand)
{
    const struct
    {
        Vector2 Foot;
        float Size;
        bool IsInReach;
    } cases[]{
        {{0, 0}, 0.8f, true},
        // In a corner the camera can go no further, so the item keeps to the same place on the screen.
        {{9.5f, -14.9f}, 0.8f, false},
        {{-9.5f, 14}, 0.8f, false},
        // The same a little further in, where the camera can bring them out.
        {{7.5f, -13}, 0.8f, true},
        {{-7.5f, 12}, 0.8f, true},
        // It fits between the panel and the column when it is small enough.
        {{9.5f, -14.9f}, 0.1f, true},
        // Larger than any screen shows.
        {{0, 0}, 25, false},
    };
    for (const auto& given : cases)
    {
        const Rect item{given.Foot - Vector2{given.Size / 2, 0}, given.Foot + Vector2{given.Size / 2, given.Size}};
        const std::optional<CameraView> view = ClearView(item, Reach());
        EXPECT_EQ(view.has_value(), given.IsInReach) << given.Foot.x << ", " << given.Foot.y << " size " << given.Size;
        if (!view)
            continue;

        // The view that it gives shows the item whole and clear.
        const Vector2 extent{2 * view->Size * Reach().Aspect, 2 * view->Size};
        const Rect shown{(item.Min - view->Position) / extent + 0.5f, (item.Max - view->Position) / extent + 0.5f};
        EXPECT_TRUE(shown.Min.x >= 0 && shown.Min.y >= 0 && shown.Max.x <= 1 && shown.Max.y <= 1);
        for (const Rect& cover : Reach().Covers)
            EXPECT_FALSE(cover.Overlaps(shown)) << given.Foot.x << ", " << given.Foot.y;
    }
}
}
}
