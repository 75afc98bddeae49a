#pragma once

#include "engine/base/Seconds.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vasker::Engine
{
/// A sound, ready to be played. It never changes, so any thread may make one and a mixer may share it.
class Recording
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Anything up to this long is decoded at once; anything longer is music, and is decoded as it plays.
    static constexpr Seconds LongestEffect = 10s;

    /// Takes milliseconds, so make it off the frame thread. Throws std::runtime_error unless `ogg` is one whole,
    /// undamaged Ogg Vorbis stream of the rate and channels above.
    explicit Recording(std::string ogg);

    const std::string& Ogg() const { return _ogg; }
    Seconds Length() const { return _length; }

    /// Left and right in turn. Empty for music.
    std::span<const std::int16_t> Samples() const { return _samples; }

    /// Decodes all of it, however long it is.
    std::vector<std::int16_t> Decode() const;

    std::size_t ByteSize() const { return _ogg.size() + Samples().size_bytes(); }

private:
    std::string _ogg;
    Seconds _length{};
    std::vector<std::int16_t> _samples;
};
}
