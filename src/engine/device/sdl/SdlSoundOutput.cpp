#include "engine/device/sdl/SdlSoundOutput.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Recording.h"
#include "engine/device/Speaker.h"
#include "engine/device/sdl/MixerLibrary.h"

#include <SDL.h>
#include <dlfcn.h>

namespace Vasker::Engine
{
namespace
{
/// 23 ms: soon enough after a tap, and long enough for a busy machine.
constexpr int BufferFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, where SDL uses it, prints eight lines of its own about a missing sound card.
void QuietenAlsa()
{
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

const MixerLibrary* Open()
{
    constexpr int NoFormatChanges = 0;

    // SDL frees what it keeps for a thread only if it made that thread.
    const ScopeExit cleanUp{SDL_TLSCleanup};

    const MixerLibrary* mixer = nullptr;
    try
    {
        mixer = &MixerLibrary::Get();
    }
    catch (const std::exception& error)
    {
        Log::Warning("No mixer, so the game is silent: {}", error.what());
        return nullptr;
    }

    QuietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || mixer->OpenAudioDevice(Recording::SampleRate, AUDIO_S16SYS, Recording::Channels, BufferFrames,
                                             nullptr, NoFormatChanges) != 0)
    {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->Init(MIX_INIT_OGG);
    mixer->AllocateChannels(ISpeaker::EffectChannels);
    return mixer;
}
}

void SdlSoundOutput::BeginOpening()
{
    if (!_mixer.valid())
        _mixer = std::async(std::launch::async, Open);
}

bool SdlSoundOutput::IsOpen()
{
    BeginOpening();
    return _mixer.get() != nullptr;
}

SdlSoundOutput::~SdlSoundOutput()
{
    // Never begun, it has nothing to close.
    if (!_mixer.valid() || !IsOpen())
        return;
    Mixer().CloseAudio();
    Mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
}
