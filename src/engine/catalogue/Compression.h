#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
/// One Zstandard frame with its size and a checksum.
std::string Compress(std::string_view bytes);

/// Throws std::runtime_error if `frame` is damaged or would unpack to more than `maxSize` bytes.
std::vector<std::uint8_t> Decompress(std::string_view frame, std::size_t maxSize);

/// Unpacks a row of frames side by side, a part of each at a time, so that what they hold need never be in main memory
/// whole. Each frame keeps a window of what it unpacked last: up to a few megabytes, however large the frame.
class FrameReader
{
public:
    /// Of the frames in `frames` but for the first `skipped`, reads as many as `sizes` says, which must unpack to those
    /// sizes. Throws std::runtime_error if there are too few of them, or one says that it unpacks to another size.
    FrameReader(std::string frames, int skipped, std::span<const std::size_t> sizes);
    FrameReader(FrameReader&&) noexcept;
    FrameReader& operator=(FrameReader&&) noexcept;
    ~FrameReader();

    /// Fills each of `targets` with the next bytes of its frame, and checks each frame that this brings to its end.
    /// Throws std::runtime_error for a damaged frame or one that has not that many bytes left.
    void ReadInto(std::span<const std::span<std::uint8_t>> targets);

private:
    struct Stream;

    /// Where the streams read, which a move must not shift.
    std::unique_ptr<const std::string> _frames;
    std::vector<Stream> _streams;
};

/// That many zeros. Most of the time that an atlas page takes to unpack goes on first touching its memory, unless that
/// is huge pages, as this is where it can be.
std::vector<std::uint8_t> AllocateBytes(std::size_t size);

inline std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}
