#pragma once

#include "engine/base/Seconds.h"

#include <cstdint>
#include <memory>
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

    /// Anything up to this long is an effect, decoded whole before it plays; anything longer is music, and is
    /// decoded as it plays.
    static constexpr Seconds LongestEffect = 10s;

    /// Checks it, and hands an effect to a thread of its own that decodes it meanwhile, so that what loads it need not
    /// wait for that. Checking still takes milliseconds, so make it off the frame thread. Throws std::runtime_error
    /// unless `ogg` is one whole, undamaged Ogg Vorbis stream of the rate and channels above.
    explicit Recording(std::string ogg);

    const std::string& Ogg() const;
    Seconds Length() const { return _length; }

    /// Left and right in turn. Empty for music. Waits for an effect that is being decoded, and decodes one here that
    /// has not yet begun.
    std::span<const std::int16_t> Samples() const;

    /// Decodes all of it, however long it is.
    std::vector<std::int16_t> Decode() const;

    /// As much as it will hold once it is decoded.
    std::size_t ByteSize() const { return Ogg().size() + _sampleCount * sizeof(std::int16_t); }

    struct Decoding;

private:
    std::shared_ptr<Decoding> _decoding;
    Seconds _length{};
    std::size_t _sampleCount = 0;
};
}
