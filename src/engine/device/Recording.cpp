#include "engine/device/Recording.h"

#include "engine/base/ScopeExit.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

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
    std::size_t SampleCount() { return static_cast<std::size_t>(ov_pcm_total(&_file, -1)) * Recording::Channels; }

    std::vector<std::int16_t> ReadAll()
    {
        constexpr int IsBigEndian = std::endian::native == std::endian::big;
        constexpr int IsSigned = 1;

        std::vector<std::int16_t> samples(SampleCount());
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

/// The bytes, and the samples of an effect once some thread has decoded them.
struct Recording::Decoding
{
    explicit Decoding(std::string ogg) : Ogg{std::move(ogg)} {}

    /// Once: a thread that comes while another decodes waits for it. One that fails leaves it to the next to try.
    void Decode()
    {
        std::call_once(_isDecoded, [this] { Samples = Decoder{Ogg}.ReadAll(); });
    }

    const std::string Ogg;
    std::vector<std::int16_t> Samples;

private:
    std::once_flag _isDecoded;
};

namespace
{
/// Decodes effects one after another, in the order in which they were made, so that loading them does not wait for
/// it: none is needed before it plays.
class EffectDecoder
{
public:
    static EffectDecoder& Shared()
    {
        static EffectDecoder decoder;
        return decoder;
    }

    void Add(const std::shared_ptr<Recording::Decoding>& decoding)
    {
        {
            const std::scoped_lock hold{_lock};
            _waiting.push_back(decoding);
        }
        _hasWaiting.notify_one();
    }

private:
    EffectDecoder() = default;

    void Work(const std::stop_token& stop)
    {
        std::unique_lock lock{_lock};
        while (_hasWaiting.wait(lock, stop, [this] { return !_waiting.empty(); }))
        {
            // One that has been let go meanwhile is not decoded at all.
            const std::shared_ptr<Recording::Decoding> decoding = _waiting.front().lock();
            _waiting.pop_front();
            lock.unlock();
            try
            {
                if (decoding)
                    decoding->Decode();
            }
            catch (const std::runtime_error&)
            {
                // Whoever plays it decodes it again, and hears of the fault then.
            }
            lock.lock();
        }
    }

    std::mutex _lock;
    std::condition_variable_any _hasWaiting;
    std::deque<std::weak_ptr<Recording::Decoding>> _waiting;
    std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};
}

Recording::Recording(std::string ogg) : _decoding{std::make_shared<Decoding>(std::move(ogg))}
{
    if (!HasEveryPage(Ogg()))
        ThrowDamaged();

    Decoder decoder{Ogg()};
    if (decoder.Format().rate != SampleRate || decoder.Format().channels != Channels)
        throw std::runtime_error{fmt::format("The sound is not stereo at {} Hz", SampleRate)};

    _length = decoder.Length();
    if (_length <= 0s)
        ThrowDamaged();
    if (_length <= LongestEffect)
    {
        _sampleCount = decoder.SampleCount();
        EffectDecoder::Shared().Add(_decoding);
    }
}

const std::string& Recording::Ogg() const
{
    return _decoding->Ogg;
}

std::span<const std::int16_t> Recording::Samples() const
{
    if (_sampleCount == 0)
        return {};
    _decoding->Decode();
    return _decoding->Samples;
}

std::vector<std::int16_t> Recording::Decode() const
{
    return Decoder{Ogg()}.ReadAll();
}
}
