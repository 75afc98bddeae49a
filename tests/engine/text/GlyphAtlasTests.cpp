/*
 * Tests distance fields against hand-computed distances, and the atlas by filling it until a
 * second page opens. Both work on exact places: a distance is read back from a single texel, and
 * images are compared by their rectangles.
 */
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <set>

namespace Vasker::Engine
{
namespace
{
std::vector<Edge> Contours(std::initializer_list<std::vector<Vector2>> polygons)
{
    std::vector<Edge> edges;
    for (const std::vector<Vector2>& corners : polygons)
    {
        // The modulo joins the last corner to the first and so closes the polygon.
        for (std::size_t index = 0; index < corners.size(); ++index)
            edges.push_back({corners[index], corners[(index + 1) % corners.size()]});
    }
    return edges;
}

/// In texels, positive inside, of the texel whose lower left corner is `place`.
float DistanceAt(const DistanceField& field, Vector2Int place, int spread)
{
    const Vector2Int texel = place - field.Origin;
    // Rows are stored from the top down, so y is flipped. Bytes 0 to 255 map to -1 to 1 and then
    // to plus or minus the spread.
    return (field.Texels.at((field.Size.y - 1 - texel.y) * field.Size.x + texel.x) / 127.5f - 1) * spread;
}

TEST(DistanceFieldTest, MeasuresFromTheOutlineOfTheUnionOfContoursLessTheirHoles)
{
    const auto outline = Contours({{{0, 0}, {30, 0}, {30, 20}, {0, 20}},
                                   {{25, 5}, {50, 5}, {50, 15}, {25, 15}},
                                   {{4, 4}, {4, 10}, {10, 10}, {10, 4}}});
    const DistanceField field = DistanceField::Of(outline, 6);

    // Distances hold for texel centres. Place (29, 9) means (29.5, 9.5), whose nearest outline
    // point is the inner corner (30, 5): the root of 0.25 + 20.25 is 4.53. The edge at x = 30 lies
    // inside the second rectangle there and does not count. Values beyond the spread stop at 6.
    const std::pair<Vector2Int, float> cases[] = {{{15, -3}, -2.5f}, {{15, 17}, 2.5f}, {{-3, -4}, -4.3f},
                                                  {{6, 6}, -2.5f},   {{29, 9}, 4.53f}, {{24, 10}, 6},
                                                  {{29, 17}, 0.5f},  {{55, 25}, -6}};
    for (const auto& [place, distance] : cases)
        EXPECT_NEAR(DistanceAt(field, place, 6), distance, 0.05f) << place.x << " " << place.y;
}

TEST(GlyphAtlasTest, GrowsWithoutMovingOrOverlappingGlyphs)
{
    const auto font = MakeTestFont();
    const Rect firstUv = font->Atlas().ImageOf(1).Uv;

    std::vector<GlyphImage> images;
    std::set<Texture*> pages;
    for (GlyphId glyph = 0; glyph < 1000 && pages.size() < 2; ++glyph)
    {
        GlyphImage image = font->Atlas().ImageOf(glyph);
        if (!image.Page)
            continue;
        // This turns only the local copy, so that Overlaps gets ordered rectangles; the ones kept
        // in images are turned likewise.
        std::swap(image.Uv.Min.y, image.Uv.Max.y);
        for (const GlyphImage& earlier : images)
            ASSERT_FALSE(earlier.Page == image.Page && earlier.Uv.Overlaps(image.Uv)) << glyph;
        images.push_back(image);
        pages.insert(image.Page.get());
    }

    EXPECT_EQ(pages.size(), 2u);
    EXPECT_GT(images.size(), 150u);
    // Asked for again after the second page was opened, the first image must still be where it
    // was.
    EXPECT_EQ(font->Atlas().ImageOf(1).Uv, firstUv);
    EXPECT_FALSE(font->Atlas().ImageOf(60000).Page);
}
}
}
