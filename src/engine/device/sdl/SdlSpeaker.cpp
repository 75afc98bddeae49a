/*
 * Plays music and effects through SDL's mixer, with one channel object for the music and one for
 * each effect slot. The shared base class keeps the recording, volume and pause state, and calls
 * four hooks that the two kinds of channel implement with their own mixer functions. Volume and
 * pause set while nothing is in the mixer are only remembered, and Play applies them. The mixer
 * reads sound data in place, so what it plays must be freed before the memory under it.
 */
#include "engine/device/sdl/SdlSpeaker.h"

#include "engine/base/Log.h"
#include "engine/device/Recording.h"
#include "engine/device/sdl/MixerLibrary.h"
#include "engine/device/sdl/SdlSoundOutput.h"

#include <cmath>

namespace Vasker::Engine
{
namespace
{
/// What music and effects share. It leaves the mixer alone until something plays, and so never waits before then.
class Channel : public ISoundChannel
{
public:
    explicit Channel(SdlSoundOutput& output) : _output{output} {}

    void Play(std::string_view name, std::shared_ptr<const Recording> recording) final
    {
        _recording = std::move(recording);
        if (!_output.IsOpen())
            return;

        // The volume goes first, so that not even the first samples sound at an old one. The pause
        // comes after Load, because the mixer pauses only what is already playing.
        ApplyVolume(_volume);
        _isInMixer = Load(*_recording);
        if (_isInMixer)
            ApplyPause(_isPaused);
        else
            Log::Error("Cannot play {}: {}", name, SDL_GetError());
    }

    void Stop() final
    {
        // Unload comes before the recording is let go, since the mixer's thread may still be
        // reading its bytes.
        Unload();
        _isInMixer = false;
        _recording.reset();
    }

    void SetVolume(float volume) final
    {
        // From 0..1 to the mixer's 0..128: 0.3 gives 38.4, which rounds to 38.
        _volume = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        if (_isInMixer)
            ApplyVolume(_volume);
    }

    void SetPaused(bool isPaused) final
    {
        _isPaused = isPaused;
        if (_isInMixer)
            ApplyPause(isPaused);
    }

protected:
    /// Once the output is open.
    const MixerLibrary& Mixer() const { return _output.Mixer(); }
    bool HasRecording() const { return _recording != nullptr; }
    bool IsInMixer() const { return _isInMixer; }

    /// Starts it. The mixer's thread reads the recording in place until Unload.
    virtual bool Load(const Recording& recording) = 0;
    virtual void Unload() = 0;
    virtual void ApplyVolume(int volume) = 0;
    virtual void ApplyPause(bool isPaused) = 0;

private:
    SdlSoundOutput& _output;
    std::shared_ptr<const Recording> _recording;
    bool _isInMixer = false;
    int _volume = MIX_MAX_VOLUME;
    bool _isPaused = false;
};

class MusicChannel final : public Channel
{
public:
    using Channel::Channel;

    // Music loops without end, so only Stop finishes it. Music that could not be played also
    // counts as unfinished until then.
    bool HasFinished() const override { return !HasRecording(); }

private:
    bool Load(const Recording& recording) override
    {
        constexpr int ForEver = -1;
        SDL_RWops* bytes = SDL_RWFromConstMem(recording.Ogg().data(), static_cast<int>(recording.Ogg().size()));
        // SDL_TRUE has the mixer close the byte stream itself. The deleter comes from the loaded
        // library, so it is null until there is music to free.
        _music = {Mixer().LoadMusic(bytes, MUS_OGG, SDL_TRUE), Mixer().FreeMusic};
        return _music && Mixer().PlayMusic(_music.get(), ForEver) == 0;
    }

    void Unload() override { _music.reset(); }
    void ApplyVolume(int volume) override { Mixer().VolumeMusic(volume); }
    void ApplyPause(bool isPaused) override { isPaused ? Mixer().PauseMusic() : Mixer().ResumeMusic(); }

    /// Freeing it stops it.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, nullptr};
};

class EffectChannel final : public Channel
{
public:
    EffectChannel(SdlSoundOutput& output, int index) : Channel{output}, _index{index} {}

    // The order matters: Mixer() may be asked only once the output is open, which being in the
    // mixer implies. A paused effect still counts as playing.
    bool HasFinished() const override { return !IsInMixer() || Mixer().Playing(_index) == 0; }

private:
    bool Load(const Recording& recording) override
    {
        // A recording of music's length comes undecoded.
        if (recording.Samples().empty())
            _decoded = recording.Decode();
        const std::span<const std::int16_t> samples = _decoded.empty() ? recording.Samples() : _decoded;

        // The chunk only points at the samples and does not own them. Its length is in bytes, so
        // 1000 samples make 2000.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
        _chunk = {Mixer().QuickLoadRaw(bytes, static_cast<Uint32>(samples.size_bytes())), Mixer().FreeChunk};
        return _chunk && Mixer().PlayChannel(_index, _chunk.get(), 0) == _index;
    }

    void Unload() override
    {
        // The chunk goes before the samples it points into. Assigning a new vector gives the
        // memory back, where clear() would keep it.
        _chunk.reset();
        _decoded = std::vector<std::int16_t>{};
    }

    void ApplyVolume(int volume) override { Mixer().Volume(_index, volume); }
    void ApplyPause(bool isPaused) override { isPaused ? Mixer().Pause(_index) : Mixer().Resume(_index); }

    int _index;
    std::vector<std::int16_t> _decoded;

    /// Freeing it stops it.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _chunk{nullptr, nullptr};
};
}

SdlSpeaker::SdlSpeaker() : _output{std::make_unique<SdlSoundOutput>()}, _music{std::make_unique<MusicChannel>(*_output)}
{
    for (int index = 0; index < EffectChannels; ++index)
        _effects.push_back(std::make_unique<EffectChannel>(*_output, index));
}

SdlSpeaker::~SdlSpeaker() = default;

void SdlSpeaker::BeginOpening()
{
    _output->BeginOpening();
}
}
