/*
 * Does the arithmetic on sound: conversion, measuring, mixing and levelling, all on one vector of
 * interleaved samples. Times become indices through SamplesIn, which counts whole left and right
 * pairs, so that mixing and folding keep the sides apart. Normalise rests on two measures, the
 * peak and a loudness averaged over short windows.
 */
#include "pack/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Vasker::Pack
{
using namespace std::chrono_literals;
using Engine::Seconds;

namespace
{
/// -20 dB, which leaves room for music and several effects at once.
constexpr float TargetLoudness = 0.1f;

/// -2 dB: encoding moves peaks a little.
constexpr float HighestPeak = 0.8f;

/// Loudness is measured over stretches of this length, leaving out those more than 15 dB under the loudest. So
/// neither rests nor a long fading tail make a sound count as quieter than it is heard.
constexpr Seconds LoudnessWindow = 50ms;
// A ratio of powers, not of amplitudes: 15 dB down is 10 to the power of -1.5, about 0.03.
constexpr double LoudnessGate = 0.03;

/// -60 dB under the peak.
constexpr float SilenceRatio = 0.001f;
constexpr Seconds FadeIn = 1ms;
constexpr Seconds FadeOut = 5ms;

std::size_t SamplesIn(Seconds duration)
{
    // Rounds to whole pairs before multiplying by the channels. Rounding afterwards could give an
    // odd count and swap left and right.
    return std::lround(duration.count() * Waveform::SampleRate) * Waveform::Channels;
}
}

Waveform Waveform::FromFloats(std::string_view bytes)
{
    Waveform sound;
    // Bytes that do not fill a float are dropped: 10 bytes give 2 samples, and 8 bytes are copied.
    sound._samples.resize(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(sound._samples.data()), sound.AsFloats().size());
    return sound;
}

std::string_view Waveform::AsFloats() const
{
    // The view points into the samples, so it holds only until they are resized or destroyed.
    return {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)};
}

std::string Waveform::ToPcm16() const
{
    std::string bytes;
    for (const float sample : _samples)
    {
        // Full scale becomes 32767. A sample of 0.5 gives 16383.5, rounded to 16384 or 0x4000, and
        // so the bytes 00 and 40. Nothing is clamped here, so samples have to lie within -1 to 1.
        const long value = std::lround(sample * INT16_MAX);
        bytes.push_back(static_cast<char>(value));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    return bytes;
}

Seconds Waveform::Length() const
{
    return Seconds{static_cast<double>(_samples.size()) / (SampleRate * Channels)};
}

float Waveform::Peak() const
{
    float peak = 0;
    for (const float sample : _samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Waveform::Amplify(float gain)
{
    for (float& sample : _samples)
        sample *= gain;
}

void Waveform::Add(const Waveform& other, Seconds start)
{
    const std::size_t offset = SamplesIn(start);
    // Never shrinks the sound. New samples are zero, so a gap before `start` is silence.
    _samples.resize(std::max(_samples.size(), offset + other._samples.size()));
    for (std::size_t index = 0; index < other._samples.size(); ++index)
        _samples[offset + index] += other._samples[index];
}

void Waveform::FoldIntoLoop(Seconds length)
{
    const std::size_t size = SamplesIn(length);
    if (size == 0)
        throw std::runtime_error{"The tune has no length"};
    // With a size of 8, samples 8, 9 and 10 are added to 0, 1 and 2. A tail longer than the loop
    // wraps round more than once. A sound shorter than the loop skips this and is padded with
    // silence below.
    for (std::size_t index = size; index < _samples.size(); ++index)
        _samples[index % size] += _samples[index];
    _samples.resize(size);
}

void Waveform::SmoothEnds()
{
    const float silence = Peak() * SilenceRatio;
    while (!_samples.empty() && std::abs(_samples.back()) <= silence)
        _samples.resize(_samples.size() - Channels);

    const auto fade = [this](auto sample, Seconds duration) {
        const std::size_t count = std::min(SamplesIn(duration), _samples.size());
        for (std::size_t index = 0; index < count; ++index)
            *sample++ *= static_cast<float>(index) / static_cast<float>(count);
    };
    // The gain climbs from 0 at the outermost sample. The reverse iterator lets the same ramp work
    // inwards from the end. An empty sound gives a count of 0, so nothing is divided.
    fade(_samples.begin(), FadeIn);
    fade(_samples.rbegin(), FadeOut);
}

void Waveform::Normalise()
{
    // Under this there is only the noise that a synthesiser makes of nothing.
    constexpr float Inaudible = 1e-5f;

    const float peak = Peak();
    // This also stops an empty sound, for which Loudness would have no window to take a maximum
    // of.
    if (peak < Inaudible)
        throw std::runtime_error{"The sound is silent"};
    // The smaller gain wins. With a loudness of 0.05 and a peak of 0.5 the choices are 2 and 1.6,
    // so the peak ends at 0.8 and the loudness at 0.08.
    Amplify(std::min(TargetLoudness / Loudness(), HighestPeak / peak));
}

float Waveform::Loudness() const
{
    const std::size_t windowSize = SamplesIn(LoudnessWindow);
    // Rounded up, so that a last, partly filled window has a place: 10 samples in windows of 4
    // need 3. Its power is still divided by the full window size.
    std::vector<double> powers((_samples.size() + windowSize - 1) / windowSize);
    for (std::size_t index = 0; index < _samples.size(); ++index)
        powers[index / windowSize] += _samples[index] * _samples[index] / static_cast<double>(windowSize);

    // The loudest window always passes its own gate, so the average below has at least one power
    // to divide by.
    const double gate = std::ranges::max(powers) * LoudnessGate;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return static_cast<float>(std::sqrt(std::reduce(powers.begin(), powers.end()) / std::ssize(powers)));
}
}
