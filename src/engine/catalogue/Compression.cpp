/*
 * Packs bytes into Zstandard frames and unpacks them, either one whole frame or several in steps.
 * FrameReader's constructor finds the wanted frames and gives each a stream, and each ReadInto
 * then carries every stream on by the size of its target. The streams keep their places between
 * calls, so targets must come in the order of the frames. After ReadInto throws, some streams may
 * have moved on and others not, so the reading can't be resumed.
 */
#include "engine/catalogue/Compression.h"

#include <sys/mman.h>
#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
// The library returns a size or an error code in the same number, so a result has to pass through
// here before it is used as a size.
std::size_t Checked(std::size_t result)
{
    if (ZSTD_isError(result))
        throw std::runtime_error{ZSTD_getErrorName(result)};
    return result;
}
}

std::string Compress(std::string_view bytes)
{
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context{ZSTD_createCCtx(), ZSTD_freeCCtx};
    // Frames carry no checksum by default, and without one some damage would unpack unnoticed.
    Checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1));
    // This is the most that the input can take when packed, so the buffer can't be too small. It
    // is cut to the real length afterwards.
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    frame.resize(Checked(ZSTD_compress2(context.get(), frame.data(), frame.size(), bytes.data(), bytes.size())));
    frame.shrink_to_fit();
    return frame;
}

std::vector<std::uint8_t> Decompress(std::string_view frame, std::size_t maxSize)
{
    // The values that stand for an unknown size and for an error are above any limit too.
    const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size > maxSize)
        throw std::runtime_error{"Bad frame header"};

    std::vector<std::uint8_t> bytes = AllocateBytes(size);
    // The buffer is as large as the header says, so a frame that holds more gives an error instead
    // of writing past the end.
    Checked(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()));
    return bytes;
}

struct FrameReader::Stream
{
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> Context{ZSTD_createDCtx(), ZSTD_freeDCtx};
    ZSTD_inBuffer Input{};
    /// Of what the frame unpacks to.
    std::size_t BytesLeft = 0;
    // Set once the library has reported the frame complete, checksum included.
    bool HasEnded = false;
};

FrameReader::FrameReader(std::string frames, int skipped, std::span<const std::size_t> sizes)
    : _frames{std::make_unique<const std::string>(std::move(frames))}
{
    std::string_view rest{*_frames};
    const auto takeFrame = [&rest] {
        // This measures a frame without unpacking it, so skipped ones cost little. When nothing is
        // left it gives an error, which Checked throws.
        const std::string_view frame = rest.substr(0, Checked(ZSTD_findFrameCompressedSize(rest.data(), rest.size())));
        rest.remove_prefix(frame.size());
        return frame;
    };
    for (int count = 0; count < skipped; ++count)
        takeFrame();
    for (const std::size_t size : sizes)
    {
        const std::string_view frame = takeFrame();
        if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != size)
            throw std::runtime_error{"Wrong size"};
        Stream& stream = _streams.emplace_back();
        if (!stream.Context)
            throw std::bad_alloc{};
        stream.Input = {frame.data(), frame.size(), 0};
        stream.BytesLeft = size;
    }
}

// These are defined here because the vector needs the complete Stream, which the header only
// declares.
FrameReader::FrameReader(FrameReader&&) noexcept = default;
FrameReader& FrameReader::operator=(FrameReader&&) noexcept = default;
FrameReader::~FrameReader() = default;

void FrameReader::ReadInto(std::span<const std::span<std::uint8_t>> targets)
{
    if (targets.size() != _streams.size())
        throw std::invalid_argument{"A target for each frame"};
    for (std::size_t index = 0; index < targets.size(); ++index)
    {
        Stream& stream = _streams[index];
        const std::span<std::uint8_t> target = targets[index];
        if (target.size() > stream.BytesLeft)
            throw std::runtime_error{"Wrong size"};
        // Taken off before the loop, whose condition uses it to see whether this call must finish
        // the frame. With 10 bytes read as 6 and 4, the first call stops once 6 are out; the
        // second goes on until HasEnded.
        stream.BytesLeft -= target.size();

        ZSTD_outBuffer output{target.data(), target.size(), 0};
        // The frame's end, and its checksum, come after its last byte, and may need one more call.
        while (output.pos < output.size || (stream.BytesLeft == 0 && !stream.HasEnded))
        {
            const std::size_t before = stream.Input.pos + output.pos;
            stream.HasEnded = Checked(ZSTD_decompressStream(stream.Context.get(), &output, &stream.Input)) == 0;
            if (stream.HasEnded && output.pos < output.size)
                throw std::runtime_error{"Wrong size"};
            // Neither input nor output has moved, so the packed bytes ran out before the frame's
            // end.
            if (!stream.HasEnded && stream.Input.pos + output.pos == before)
                throw std::runtime_error{"Cut short"};
        }
    }
}

std::vector<std::uint8_t> AllocateBytes(std::size_t size)
{
    constexpr std::size_t HugePage = 2 << 20;
    std::vector<std::uint8_t> bytes;
    // Reserving gives memory that the vector has not yet written to. The advice has to come before
    // resize, which touches it all by writing zeros.
    bytes.reserve(size);
    void* start = bytes.data();
    // std::align moves the start up to a 2 MB boundary and shortens the rest to match, or returns
    // null when no huge page fits. For 5 MB that begin 1 MB before a boundary, the last 4 MB are
    // advised. A refusal is ignored, since it costs only speed.
    if (std::size_t rest = size; std::align(HugePage, HugePage, start, rest))
        madvise(start, rest, MADV_HUGEPAGE);
    bytes.resize(size);
    return bytes;
}
}
