#include "engine/render/Blocks.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
/// The texel of a one-block picture.
Color32 TexelOf(PixelFormat format, const std::vector<std::uint8_t>& block, int texel)
{
    const Pixels rgba = Unblock(Pixels{.Size = {BlockSide, BlockSide}, .Format = format, .Bytes = block});
    const std::uint8_t* read = &rgba.Bytes[4 * static_cast<std::size_t>(texel)];
    return {read[0], read[1], read[2], read[3]};
}

// Ends of pure red and pure blue, so that each step between them is a third or a half of the way.
constexpr std::uint8_t RedToBlue[] = {0x00, 0xF8, 0x1F, 0x00};
constexpr std::uint8_t BlueToRed[] = {0x1F, 0x00, 0x00, 0xF8};

TEST(BlocksTest, ReadsEachTexelOfABlock)
{
    struct Case
    {
        PixelFormat Format;
        std::vector<std::uint8_t> Block;
        int Texel;
        Color32 Expected;
    };
    const auto colour = [](const std::uint8_t(&ends)[4], std::uint8_t firstRow) {
        std::vector<std::uint8_t> block{std::begin(ends), std::end(ends)};
        block.insert(block.end(), {firstRow, 0, 0, 0});
        return block;
    };
    // Alpha ends 200 and 100, or 100 and 200; the first texels pick indices 0, 1, 2 and 7, and the rest 0.
    const auto alpha = [](std::uint8_t first, std::uint8_t second, std::vector<std::uint8_t> colour) {
        std::vector<std::uint8_t> block{first, second, 0b10'001'000, 0b1110, 0, 0, 0, 0};
        block.insert(block.end(), colour.begin(), colour.end());
        return block;
    };
    const std::uint8_t picks = 0b11'10'01'00;
    const Case cases[] = {
        {PixelFormat::OpaqueBlocks, colour(RedToBlue, picks), 0, {255, 0, 0, 255}},
        {PixelFormat::OpaqueBlocks, colour(RedToBlue, picks), 1, {0, 0, 255, 255}},
        {PixelFormat::OpaqueBlocks, colour(RedToBlue, picks), 2, {170, 0, 85, 255}},
        {PixelFormat::OpaqueBlocks, colour(RedToBlue, picks), 3, {85, 0, 170, 255}},
        {PixelFormat::OpaqueBlocks, colour(RedToBlue, picks), 4, {255, 0, 0, 255}},
        // With the smaller end first, a block has a colour halfway and a clear texel.
        {PixelFormat::OpaqueBlocks, colour(BlueToRed, picks), 2, {128, 0, 128, 255}},
        {PixelFormat::OpaqueBlocks, colour(BlueToRed, picks), 3, {0, 0, 0, 0}},
        // Colour after alpha has four steps, whichever end comes first.
        {PixelFormat::Blocks, alpha(200, 100, colour(BlueToRed, picks)), 3, {170, 0, 85, 114}},
        {PixelFormat::Blocks, alpha(200, 100, colour(RedToBlue, picks)), 0, {255, 0, 0, 200}},
        {PixelFormat::Blocks, alpha(200, 100, colour(RedToBlue, picks)), 1, {0, 0, 255, 100}},
        {PixelFormat::Blocks, alpha(200, 100, colour(RedToBlue, picks)), 2, {170, 0, 85, 186}},
        {PixelFormat::Blocks, alpha(200, 100, colour(RedToBlue, picks)), 3, {85, 0, 170, 114}},
        // With the smaller end first, alpha has four steps between the ends, then 0 and 255.
        {PixelFormat::Blocks, alpha(100, 200, colour(RedToBlue, picks)), 2, {170, 0, 85, 120}},
        {PixelFormat::Blocks, alpha(100, 200, colour(RedToBlue, picks)), 3, {85, 0, 170, 255}},
    };
    for (const auto& [format, block, texel, expected] : cases)
    {
        const Color32 read = TexelOf(format, block, texel);
        EXPECT_EQ(read, expected) << "format " << static_cast<int>(format) << ", texel " << texel << ": " << +read.R
                                  << " " << +read.G << " " << +read.B << " " << +read.A;
        EXPECT_EQ(AlphaOfBlock(format, block.data(), texel % BlockSide, texel / BlockSide), expected.A)
            << "format " << static_cast<int>(format) << ", texel " << texel;
    }
}

TEST(BlocksTest, UnblocksEveryLevelAndCutsPartBlocks)
{
    // 6×5 takes 2×2 blocks, then 3×2 and 1×1 take one each.
    Pixels blocks{.Size = {6, 5}, .Format = PixelFormat::OpaqueBlocks, .Levels = 3};
    ASSERT_EQ(blocks.TotalBytes(), 6u * 8);
    for (int block = 0; block < 6; ++block)
    {
        blocks.Bytes.insert(blocks.Bytes.end(), std::begin(RedToBlue), std::end(RedToBlue));
        // Each block's texels pick the same end: red, blue, red...
        const std::uint8_t pick = block % 2 == 0 ? 0 : 0b01010101;
        blocks.Bytes.insert(blocks.Bytes.end(), {pick, pick, pick, pick});
    }

    const Pixels rgba = Unblock(blocks);
    ASSERT_EQ(rgba.Format, PixelFormat::Rgba);
    ASSERT_EQ(rgba.Bytes.size(), (6u * 5 + 3 * 2 + 1) * 4);
    const auto texel = [&](std::size_t index) { return rgba.Bytes[4 * index + 2]; };
    // The upper left block of the finest level is red and the one right of it blue, up to the cut last column.
    EXPECT_EQ(texel(3), 0);
    EXPECT_EQ(texel(4), 255);
    EXPECT_EQ(texel(5), 255);
    EXPECT_EQ(texel(4 * 6 + 3), 0) << "the lower left block";
    EXPECT_EQ(texel(4 * 6 + 5), 255) << "the lower right block";
    EXPECT_EQ(texel(30), 0) << "the second level's one block";
    EXPECT_EQ(texel(36), 255) << "the third level's one block";

    blocks.Bytes.pop_back();
    EXPECT_THROW(Unblock(blocks), std::invalid_argument);
    EXPECT_THROW(Unblock(Pixels{.Size = {1, 1}, .Bytes = {1, 2, 3, 4}}), std::invalid_argument);
}

TEST(BlocksTest, ReadsTheAlphaOfEachTexelAloneAsUnblockingDoes)
{
    // Random bytes give blocks of every kind: ends in either order, and every pick. The sizes end within blocks.
    for (const PixelFormat format : {PixelFormat::OpaqueBlocks, PixelFormat::Blocks})
    {
        SCOPED_TRACE(static_cast<int>(format));
        Pixels blocks{.Size = {23, 14}, .Format = format, .Levels = 4};
        std::mt19937 random{7};
        for (std::size_t byte = 0; byte < blocks.TotalBytes(); ++byte)
            blocks.Bytes.push_back(static_cast<std::uint8_t>(random()));

        const Pixels rgba = Unblock(blocks);
        const std::uint8_t* block = blocks.Bytes.data();
        const std::uint8_t* texel = rgba.Bytes.data();
        for (int level = 0; level < blocks.Levels; ++level)
        {
            const Vector2Int size = blocks.LevelSize(level);
            const int across = (size.x + BlockSide - 1) / BlockSide;
            for (int y = 0; y < size.y; ++y)
            {
                for (int x = 0; x < size.x; ++x, texel += 4)
                {
                    const std::uint8_t* own = block + (y / BlockSide * across + x / BlockSide) * BlockBytes(format);
                    ASSERT_EQ(AlphaOfBlock(format, own, x % BlockSide, y % BlockSide), texel[3])
                        << "level " << level << " at " << x << " " << y;
                }
            }
            block += blocks.LevelBytes(level);
        }
    }
}
}
}
