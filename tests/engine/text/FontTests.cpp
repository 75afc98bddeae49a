/*
 * Checks that shaping kerns, finds glyphs and reports source offsets, and that damaged font bytes
 * are refused.
 */
#include "support/TestFont.h"

#include <gtest/gtest.h>

namespace Vasker::Engine
{
namespace
{
TEST(FontTest, KernsPairsAndTellsWhereEachGlyphCameFrom)
{
    const auto font = MakeTestFont();
    const float alone = font->Shape("A")[0].Advance;

    const auto glyphs = font->Shape("AV∞’!");

    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_LT(glyphs[0].Advance, alone - 0.01f);
    EXPECT_NE(glyphs[2].Id, 0u);
    EXPECT_NE(glyphs[3].Id, 0u);
    // Source counts bytes, not characters: A and V take one each, ∞ and ’ three each, so the
    // exclamation mark starts at 8.
    EXPECT_EQ(glyphs[4].Source, 8u);
}

TEST(FontTest, DamagedBytesThrow)
{
    const std::vector<std::byte> file = ReadTestFontFile();
    const std::span whole{file};

    for (const auto damaged : {whole.first(0), whole.first(200), whole.subspan(7)})
        EXPECT_THROW((Font{"Broken", damaged}), std::runtime_error);
}
}
}
