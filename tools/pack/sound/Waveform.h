#pragma once

#include "engine/device/Recording.h"

namespace Vasker::Pack
{
/// Sound being worked on: left and right samples in turn, with full scale at 1.
class Waveform
{
public:
    static constexpr int SampleRate = Engine::Recording::SampleRate;
    static constexpr int Channels = Engine::Recording::Channels;

    /// From 32-bit floats, as the sound programs write them.
    static Waveform FromFloats(std::string_view bytes);
    std::string_view AsFloats() const;

    /// Little-endian, for the encoder.
    std::string ToPcm16() const;

    Engine::Seconds Length() const;
    float Peak() const;

    void Amplify(float gain);

    /// Mixes `other` in from `start` on, and grows to hold it.
    void Add(const Waveform& other, Engine::Seconds start);

    /// Makes it exactly that long. What rings on beyond is mixed into the start, where it is heard when it repeats.
    void FoldIntoLoop(Engine::Seconds length);

    /// Drops silence from the end, and fades both ends just enough that neither clicks.
    void SmoothEnds();

    /// Brings it to the game's one loudness, or as near as its peak allows. Throws for silence.
    void Normalise();

private:
    float Loudness() const;

    std::vector<float> _samples;
};
}
