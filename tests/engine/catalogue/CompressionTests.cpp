/*
 * Packs pseudo-random bytes into frames that follow one another in one string, and checks that a
 * FrameReader unpacks several of them side by side in steps of various sizes, and throws
 * std::runtime_error on damaged frames or wrong sizes. The readers are told to start at frame 1,
 * so the first part packed only has to be passed over. Each step hands in one target per frame,
 * and the reader carries on where the last step ended.
 */
#include "engine/catalogue/Compression.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace Vasker::Engine
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

/// Bytes that do not repeat soon, so that a frame of them is long.
Bytes Noise(std::size_t size, std::uint32_t seed)
{
    Bytes bytes(size);
    // The seed wraps at 32 bits, and each byte takes its top eight, as the low bits of such a
    // sequence repeat soon.
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
    return bytes;
}

std::string FramesOf(const std::vector<Bytes>& parts)
{
    std::string frames;
    for (const Bytes& part : parts)
        frames += Compress(AsText(part));
    return frames;
}

/// Reads the frames but for the first in parts of at most `step` bytes each, and gives what each unpacked to.
std::vector<Bytes> ReadInSteps(const std::string& frames, const std::vector<std::size_t>& sizes, std::size_t step)
{
    FrameReader reader{frames, 1, sizes};
    std::vector<Bytes> read(sizes.size());
    for (std::size_t done = 0; done < std::ranges::max(sizes); done += step)
    {
        std::vector<Bytes> parts(sizes.size());
        std::vector<std::span<std::uint8_t>> targets;
        for (std::size_t frame = 0; frame < sizes.size(); ++frame)
        {
            // A frame that is used up gets an empty target while longer ones go on. In steps of
            // 131073, the second step finds 75000 - min(131073, 75000) = 0 bytes left; without the
            // inner minimum the unsigned subtraction would wrap.
            parts[frame].resize(std::min(step, sizes[frame] - std::min(done, sizes[frame])));
            targets.emplace_back(parts[frame]);
        }
        reader.ReadInto(targets);
        for (std::size_t frame = 0; frame < sizes.size(); ++frame)
            read[frame].insert(read[frame].end(), parts[frame].begin(), parts[frame].end());
    }
    return read;
}

TEST(FrameReaderTest, FramesReadSideBySideInAnyStepsGiveWhatWasPacked)
{
    const std::vector<Bytes> parts{Noise(1000, 1), Noise(300000, 2), Noise(75000, 3), Noise(1, 4)};
    const std::string frames = FramesOf(parts);
    const std::vector<std::size_t> sizes{300000, 75000, 1};
    const std::vector<Bytes> wanted{parts.begin() + 1, parts.end()};
    for (const std::size_t step : {1u, 4096u, 131073u, 300000u})
        EXPECT_TRUE(ReadInSteps(frames, sizes, step) == wanted) << "in steps of " << step;
}

TEST(FrameReaderTest, FramesThatAreDamagedOrNotAsSaidFail)
{
    const std::vector<Bytes> parts{Noise(1000, 1), Noise(200000, 2)};
    const std::string frames = FramesOf(parts);
    const auto readAll = [](const std::string& bytes, std::size_t size) { return ReadInSteps(bytes, {size}, 65536); };
    ASSERT_EQ(readAll(frames, 200000).front(), parts.back());

    EXPECT_THROW(readAll(frames, 199999), std::runtime_error) << "a frame larger than said";
    EXPECT_THROW(readAll(frames, 200001), std::runtime_error) << "a frame smaller than said";
    // The only frame is the one passed over, so none is left to read.
    EXPECT_THROW(readAll(FramesOf({parts.front()}), 1000), std::runtime_error) << "too few frames";
    EXPECT_THROW(readAll(frames.substr(0, frames.size() - 1), 200000), std::runtime_error) << "no checksum";

    std::string flipped = frames;
    flipped[frames.size() - 2] ^= 1;
    EXPECT_THROW(readAll(flipped, 200000), std::runtime_error) << "a wrong checksum";
    flipped = frames;
    // Noise hardly shrinks, so the middle plus 500 lies well past the first frame, inside the one
    // that is read.
    flipped[frames.size() / 2 + 500] ^= 16;
    EXPECT_THROW(readAll(flipped, 200000), std::runtime_error) << "damaged in the middle";

    FrameReader reader{frames, 1, std::vector<std::size_t>{200000}};
    Bytes tooMany(200001);
    EXPECT_THROW(reader.ReadInto(std::vector<std::span<std::uint8_t>>{tooMany}), std::runtime_error);
}
}
}
