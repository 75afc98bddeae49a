/*
 * Encodes painted bitmaps into blocks, decodes them with the engine's own decoder and limits how
 * far any texel may drift in colour and in alpha. A table of pictures goes through each format
 * that can hold it, and two further tests pin down values that must come back exact or nearly so.
 * The last test is a measure to run by hand: it does the same to the pages of packed content,
 * spread over threads, and prints the quality and speed once all pages are done.
 */
#include "engine/catalogue/BundleFile.h"
#include "engine/catalogue/CatalogueIndex.h"
#include "pack/Parallel.h"
#include "pack/art/AtlasPage.h"
#include "pack/art/BlockEncoder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>

namespace Vasker::Pack
{
namespace
{
using Engine::Color32;
using Engine::PixelFormat;
using Engine::Vector2Int;

using Painter = std::function<Color32(int x, int y)>;

Bitmap Paint(Vector2Int size, const Painter& painter)
{
    Bitmap bitmap{size};
    std::uint8_t* to = bitmap.Data();
    for (int y = 0; y < size.y; ++y)
    {
        // The pointer runs on from row to row, as the bitmap has no padding between them.
        for (int x = 0; x < size.x; ++x, to += 4)
        {
            const Color32 texel = painter(x, y);
            to[0] = texel.R;
            to[1] = texel.G;
            to[2] = texel.B;
            to[3] = texel.A;
        }
    }
    return bitmap;
}

struct Errors
{
    int Color = 0;
    int Alpha = 0;
};

/// The largest difference of any texel's colour and of its alpha, after the bitmap is in blocks and back.
Errors RoundTrip(const Bitmap& bitmap, PixelFormat format)
{
    const std::string blocks = EncodeBlocks(bitmap, format);
    // The true size goes along, so a 7 by 6 picture comes back as 7 by 6 although its blocks cover
    // 8 by 8.
    const Engine::Pixels decoded =
        Engine::Unblock({.Size = bitmap.Size(), .Format = format, .Bytes = {blocks.begin(), blocks.end()}});
    const std::string_view original = bitmap.Bytes();
    EXPECT_EQ(decoded.Bytes.size(), original.size());
    Errors errors;
    // Stops at the shorter of the two, so that a wrong size is reported above without reading past
    // an end.
    for (std::size_t at = 0; at < std::min(original.size(), decoded.Bytes.size()); ++at)
    {
        // The bitmap's bytes are seen as char, which may be signed. Without the cast 255 could
        // count as -1.
        const int difference = std::abs(decoded.Bytes[at] - static_cast<std::uint8_t>(original[at]));
        // Every fourth byte is alpha: byte 7 is the alpha of the second texel.
        int& error = at % 4 == 3 ? errors.Alpha : errors.Color;
        error = std::max(error, difference);
    }
    return errors;
}

Color32 Grey(int value, int alpha = 255)
{
    const auto byte = static_cast<std::uint8_t>(value);
    return {byte, byte, byte, static_cast<std::uint8_t>(alpha)};
}

/// A step of a gradient, `slope` to the step, from dark blue to pale orange.
Color32 Along(int step, int slope)
{
    // Must stay at 215 or less for red to fit its byte. The steepest case here reaches 29 * 3 =
    // 87, which gives 127, 118 and 157.
    const int t = step * slope;
    return {static_cast<std::uint8_t>(40 + t), static_cast<std::uint8_t>(60 + t * 2 / 3),
            static_cast<std::uint8_t>(200 - t / 2), 255};
}

/// A pattern of 16 that is the same under no turn or mirroring, so that texels out of place show.
bool IsMarked(int x, int y)
{
    // The lowest bit is the top left texel, so the rows read from right to left: row 0 marks only
    // x = 0, and row 1 marks x = 0, 1 and 2. Both coordinates must be from 0 to 3, as a larger x
    // would read the next row. Wider pictures pass x % 4.
    return (0b1011'0010'0111'0001 >> (y * 4 + x) & 1) != 0;
}

struct Case
{
    const char* Name;
    Vector2Int Size;
    Painter Draw;
    /// The most that any texel may be off by, in colour and in alpha, whichever format.
    Errors Allowed;
    // False keeps the case away from the opaque format, which has no room for its alpha.
    bool IsOpaque = true;

    // Makes GoogleTest show the name in place of the raw bytes of the struct.
    friend void PrintTo(const Case& test, std::ostream* to) { *to << test.Name; }
};

// An end of a block stores 5, 6 and 5 bits, and widening repeats the top bits: 130 is 32 in six
// bits and comes back as 128 + 2. For 100 the nearest ends are 99 and 107, and for 201 they are
// 198 and 206, so blue gets within 1 only by mixing two ends: a third of the way from 198 is about
// 201. The gradients may drift further, because all texels of a block have to lie on one line
// between two colours.
const Case Cases[] = {
    // 5:6:5 holds these exactly.
    {"OneColorThatTheEndsHold", {8, 8}, [](int, int) { return Color32{255, 130, 0, 255}; }, {0, 0}},
    {"OneColorBetweenTheirSteps", {8, 4}, [](int, int) { return Color32{100, 150, 201, 255}; }, {1, 0}},
    {"TwoColors",
     {4, 4},
     [](int x, int y) { return IsMarked(x, y) ? Color32{255, 255, 255, 255} : Color32{0, 65, 132, 255}; },
     {0, 0}},
    {"AGradient", {16, 8}, [](int x, int y) { return Along(x + 2 * y, 3); }, {6, 0}},
    {"ClearTexelsBesideOpaqueOnes",
     {8, 4},
     [](int x, int y) { return IsMarked(x % 4, y) ? Color32{255, 0, 0, 255} : Color32{0, 0, 0, 0}; },
     {0, 0},
     false},
    {"AnEdgeThatFadesOut", {4, 4}, [](int x, int y) { return Grey(x * 85, y == 3 ? 255 : x * 85); }, {6, 6}, false},
    {"PartBlocksAtTheEdges", {7, 6}, [](int x, int y) { return Along(2 * x + y, 5); }, {8, 0}},
    {"SmallerThanABlock", {3, 2}, [](int x, int y) { return IsMarked(x, y) ? Grey(255) : Grey(0); }, {0, 0}},
};

class BlockEncoderTest : public testing::TestWithParam<Case>
{
};

TEST_P(BlockEncoderTest, ComesBackThroughTheDecoder)
{
    const Case& test = GetParam();
    const Bitmap bitmap = Paint(test.Size, test.Draw);
    // An opaque picture goes through both formats and has to meet the same limits in each.
    for (PixelFormat format : {PixelFormat::OpaqueBlocks, PixelFormat::Blocks})
    {
        if (format == PixelFormat::OpaqueBlocks && !test.IsOpaque)
            continue;
        SCOPED_TRACE(format == PixelFormat::Blocks ? "with alpha" : "opaque");
        const Errors errors = RoundTrip(bitmap, format);
        EXPECT_LE(errors.Color, test.Allowed.Color);
        EXPECT_LE(errors.Alpha, test.Allowed.Alpha);
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Pictures, BlockEncoderTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string{info.param.Name}; });

TEST(BlockEncoder, PutsEachTexelsStepInItsPlace)
{
    // Without alpha, the middle of black and white is exact only as three steps; with it, each of eight alphas is
    // exact only in its own place.
    const int greys[] = {0, 128, 255};
    // Four steps from black to white would offer 85 and 170, at least 42 away from 128.
    EXPECT_EQ(RoundTrip(Paint({4, 4}, [&](int x, int y) { return Grey(greys[(x + 2 * y + IsMarked(x, y)) % 3]); }),
                        PixelFormat::OpaqueBlocks)
                  .Color,
              0);

    // These are the sevenths of 255, rounded: 6/7 is 218.6 and becomes 219. The colour stays
    // black, so that any error comes from the alpha.
    const int alphas[] = {255, 219, 182, 146, 109, 73, 36, 0};
    const Errors errors = RoundTrip(Paint({4, 4},
                                          [&](int x, int y) {
                                              const int alpha = alphas[(3 * x + 5 * y + IsMarked(x, y)) % 8];
                                              return Color32{0, 0, 0, static_cast<std::uint8_t>(alpha)};
                                          }),
                                    PixelFormat::Blocks);
    EXPECT_EQ(errors.Alpha, 0);
    EXPECT_EQ(errors.Color, 0);
}

TEST(BlockEncoder, KeepsClearAndOpaqueExactAmongOtherAlphas)
{
    // Two texels of each of 0 and 255 among a spread of others, which eight steps between those two would round.
    const Bitmap bitmap = Paint({4, 4}, [](int x, int y) {
        const int texel = 4 * y + x;
        // The others run from 108 to 130 in twos. Eight steps from 0 to 255 lie about 36 apart, so
        // 130 would turn into 146 or 109. Six steps from 108 to 130, with 0 and 255 kept aside as
        // fixed values, are 4.4 apart and stay within the limit of 3.
        const int alpha = texel < 2 ? 0 : texel < 4 ? 255 : 100 + 2 * texel;
        return Grey(alpha, alpha);
    });
    const std::string blocks = EncodeBlocks(bitmap, PixelFormat::Blocks);
    const Engine::Pixels decoded =
        Engine::Unblock({.Size = {4, 4}, .Format = PixelFormat::Blocks, .Bytes = {blocks.begin(), blocks.end()}});
    for (int texel = 0; texel < 16; ++texel)
    {
        const int alpha = decoded.Bytes[4 * texel + 3];
        const int wanted = static_cast<std::uint8_t>(bitmap.Bytes()[4 * texel + 3]);
        if (wanted == 0 || wanted == 255)
            EXPECT_EQ(alpha, wanted) << texel;
        else
            EXPECT_LE(std::abs(alpha - wanted), 3) << texel;
    }
}
}
}

namespace Vasker::Pack
{
namespace
{
// Holds sums of squared differences and not averages, so that levels of different pages can be
// added up before they become decibels.
struct Fidelity
{
    double ColorError = 0;
    double AlphaError = 0;
    std::size_t Texels = 0;
};

// Samples are the bytes compared: three for each texel in colour, one in alpha. An error of 1 in
// every sample gives 10 * log10(65025), about 48.1 dB. No error at all gives infinity in place of
// a division by zero.
double Psnr(double squaredError, std::size_t samples)
{
    return squaredError == 0 ? std::numeric_limits<double>::infinity()
                             : 10 * std::log10(255.0 * 255 * static_cast<double>(samples) / squaredError);
}

double ThreadSeconds()
{
    // This clock counts the processor time of the calling thread alone, so waiting and the work of
    // other threads stay out. Only the difference of two readings on the same thread means
    // anything.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Not a check but a measure: with BLOCKS_MEASURED set to a folder of packed content whose pages are in Rgba, prints
/// how closely each level of each page comes back from blocks, and how long encoding took. Run it by name, with
/// --gtest_also_run_disabled_tests.
TEST(BlockEncoder, DISABLED_MeasuresThePagesOfPackedContent)
{
    const char* folder = std::getenv("BLOCKS_MEASURED");
    if (folder == nullptr)
        GTEST_SKIP() << "BLOCKS_MEASURED names no folder";
    std::ifstream file{std::filesystem::path{folder} / Engine::CatalogueIndex::FileName, std::ios::binary};
    const Engine::CatalogueIndex index =
        Engine::CatalogueIndex::Parse(std::string{std::istreambuf_iterator<char>{file}, {}});

    struct Measure
    {
        // Stays Rgba, with no levels, for a page that is not measured. The tables below leave such
        // pages out by this value.
        PixelFormat Format = PixelFormat::Rgba;
        std::vector<Fidelity> Levels;
        double Seconds = 0;
    };
    // Each job writes only to the slot of its own page, so the threads need no lock. The vector
    // must keep its size while they run.
    std::vector<Measure> measures(index.Pages.size());
    ParallelFor(index.Pages.size(), [&](std::size_t page) {
        const Engine::PageRecord& record = index.Pages[page];
        const Engine::Pixels shape = record.Shape();
        if (shape.Format != PixelFormat::Rgba)
            return;
        const Engine::BundleRecord& bundle = index.Bundles[record.Member.Bundle];
        // Opened anew for each page, so that no two threads share a file.
        Engine::BundleFile bundleFile{std::filesystem::path{folder} / bundle.FileName(), bundle.Size};
        std::vector<std::size_t> sizes;
        for (int level = 0; level < shape.Levels; ++level)
            sizes.push_back(shape.LevelBytes(level));
        std::vector<std::vector<std::uint8_t>> levels;
        std::vector<std::span<std::uint8_t>> targets;
        // The spans point into the storage of the inner vectors. That storage stays where it is
        // when the outer vector grows and moves them.
        for (std::size_t size : sizes)
            targets.emplace_back(levels.emplace_back(size));
        bundleFile.OpenFrames(record.Member.Name, 0, sizes).ReadInto(targets);

        Measure& measure = measures[page];
        for (int level = 0; level < shape.Levels; ++level)
        {
            const Bitmap bitmap{shape.LevelSize(level), levels[level]};
            // The full size decides for the whole page. Its smaller levels keep that format.
            if (level == 0)
                measure.Format = bitmap.IsOpaque() ? PixelFormat::OpaqueBlocks : PixelFormat::Blocks;
            // Only the encoding is timed. Reading, decoding and comparing stay outside.
            const double start = ThreadSeconds();
            const std::string blocks = EncodeBlocks(bitmap, measure.Format);
            measure.Seconds += ThreadSeconds() - start;
            const Engine::Pixels decoded = Engine::Unblock(
                {.Size = bitmap.Size(), .Format = measure.Format, .Bytes = {blocks.begin(), blocks.end()}});
            Fidelity& fidelity = measure.Levels.emplace_back();
            fidelity.Texels = levels[level].size() / 4;
            for (std::size_t at = 0; at < levels[level].size(); ++at)
            {
                // The bytes widen to int before the subtraction, so the difference may be
                // negative.
                const double difference = decoded.Bytes[at] - levels[level][at];
                (at % 4 == 3 ? fidelity.AlphaError : fidelity.ColorError) += difference * difference;
            }
        }
    });
    // A folder without a single page in Rgba fails here and does not print empty tables.
    ASSERT_TRUE(std::ranges::any_of(measures, [](const Measure& measure) { return !measure.Levels.empty(); }))
        << "None of its pages are in Rgba";

    for (PixelFormat format : {PixelFormat::OpaqueBlocks, PixelFormat::Blocks})
    {
        const bool hasAlpha = format == PixelFormat::Blocks;
        fmt::print("{}\n", hasAlpha ? "With alpha: page size, PSNR of colour/alpha at each level (dB), seconds"
                                    : "Opaque: page size, PSNR of colour at each level (dB), seconds");
        // Sums by level over all pages of this format. A page may not have more levels than this,
        // as its level is the index below.
        std::vector<Fidelity> all(AtlasPage::Levels);
        double seconds = 0;
        std::size_t texels = 0;
        for (std::size_t page = 0; page < measures.size(); ++page)
        {
            const Measure& measure = measures[page];
            if (measure.Format != format)
                continue;
            std::string line = fmt::format("{:4} {:4}x{:<4}", page, index.Pages[page].Size.x, index.Pages[page].Size.y);
            for (std::size_t level = 0; level < measure.Levels.size(); ++level)
            {
                const Fidelity& fidelity = measure.Levels[level];
                // Three samples to a texel, for red, green and blue.
                line += fmt::format("  {:6.2f}", Psnr(fidelity.ColorError, 3 * fidelity.Texels));
                if (hasAlpha)
                    line += fmt::format("/{:6.2f}", Psnr(fidelity.AlphaError, fidelity.Texels));
                // Adds the raw errors, so a large page weighs more in the total than a small one.
                // An average of the decibels would not do that.
                all[level].ColorError += fidelity.ColorError;
                all[level].AlphaError += fidelity.AlphaError;
                all[level].Texels += fidelity.Texels;
                texels += fidelity.Texels;
            }
            seconds += measure.Seconds;
            fmt::print("{}  {:.3f}\n", line, measure.Seconds);
        }
        std::string line = "  all          ";
        for (const Fidelity& fidelity : all)
        {
            line += fmt::format("  {:6.2f}", Psnr(fidelity.ColorError, 3 * fidelity.Texels));
            if (hasAlpha)
                line += fmt::format("/{:6.2f}", Psnr(fidelity.AlphaError, fidelity.Texels));
        }
        // The seconds are summed over all threads, so the rate is that of one thread and not of
        // the whole run.
        fmt::print("{}  {:.3f} s, {:.1f} Mtexels/s\n\n", line, seconds, static_cast<double>(texels) / seconds / 1e6);
    }
}
}
}
