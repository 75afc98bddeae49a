#include "engine/device/Recording.h"

#include "engine/base/ScopeExit.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
[[noreturn]] void ThrowDamaged()
{
    throw std::runtime_error{"The sound is damaged or is not Ogg Vorbis"};
}

/// Checks every page's checksum and number, which finds damage without the cost of decoding.
bool HasEveryPage(std::string_view ogg)
{
    ogg_sync_state reader;
    ogg_sync_init(&reader);
    const ScopeExit close{[&] { ogg_sync_clear(&reader); }};
    char* buffer = ogg_sync_buffer(&reader, std::ssize(ogg));
    if (!buffer)
        return false;
    std::ranges::copy(ogg, buffer);
    ogg_sync_wrote(&reader, std::ssize(ogg));

    ogg_page page;
    for (long number = 0; ogg_sync_pageout(&reader, &page) == 1 && ogg_page_pageno(&page) == number; ++number)
    {
        if (ogg_page_eos(&page))
            return reader.returned == reader.fill;
    }
    return false;
}

/// A decoder over bytes that outlive it.
class Decoder
{
public:
    explicit Decoder(const std::string& ogg)
    {
        std::FILE* stream = fmemopen(const_cast<char*>(ogg.data()), ogg.size(), "rb");
        if (!stream)
            ThrowDamaged();
        if (ov_open_callbacks(stream, &_file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0)
        {
            std::fclose(stream);
            ThrowDamaged();
        }
    }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { ov_clear(&_file); }

    const vorbis_info& Format() { return *ov_info(&_file, -1); }
    Seconds Length() { return Seconds{ov_time_total(&_file, -1)}; }

    std::vector<std::int16_t> ReadAll()
    {
        constexpr int IsBigEndian = std::endian::native == std::endian::big;
        constexpr int IsSigned = 1;

        std::vector<std::int16_t> samples(ov_pcm_total(&_file, -1) * Recording::Channels);
        for (auto rest = std::as_writable_bytes(std::span{samples}); !rest.empty();)
        {
            const long count = ov_read(&_file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
                                       IsBigEndian, sizeof(std::int16_t), IsSigned, nullptr);
            if (count <= 0)
                ThrowDamaged();
            rest = rest.subspan(count);
        }
        return samples;
    }

private:
    OggVorbis_File _file;
};
}

Recording::Recording(std::string ogg) : _ogg{std::move(ogg)}
{
    if (!HasEveryPage(_ogg))
        ThrowDamaged();

    Decoder decoder{_ogg};
    if (decoder.Format().rate != SampleRate || decoder.Format().channels != Channels)
        throw std::runtime_error{fmt::format("The sound is not stereo at {} Hz", SampleRate)};

    _length = decoder.Length();
    if (_length <= 0s)
        ThrowDamaged();
    if (_length <= LongestEffect)
        _samples = decoder.ReadAll();
}

std::vector<std::int16_t> Recording::Decode() const
{
    return Decoder{_ogg}.ReadAll();
}
}
