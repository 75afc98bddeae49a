#include "engine/catalogue/Compression.h"

#include <sys/mman.h>
#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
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
    Checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1));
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
    Checked(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()));
    return bytes;
}

void DecompressInto(std::string_view frames, int skipped, std::span<const std::span<std::uint8_t>> targets)
{
    const auto takeFrame = [&frames] {
        const std::string_view frame =
            frames.substr(0, Checked(ZSTD_findFrameCompressedSize(frames.data(), frames.size())));
        frames.remove_prefix(frame.size());
        return frame;
    };
    for (int count = 0; count < skipped; ++count)
        takeFrame();
    for (const std::span<std::uint8_t> target : targets)
    {
        const std::string_view frame = takeFrame();
        if (Checked(ZSTD_decompress(target.data(), target.size(), frame.data(), frame.size())) != target.size())
            throw std::runtime_error{"Wrong size"};
    }
}

std::vector<std::uint8_t> AllocateBytes(std::size_t size)
{
    constexpr std::size_t HugePage = 2 << 20;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    void* start = bytes.data();
    if (std::size_t rest = size; std::align(HugePage, HugePage, start, rest))
        madvise(start, rest, MADV_HUGEPAGE);
    bytes.resize(size);
    return bytes;
}
}
