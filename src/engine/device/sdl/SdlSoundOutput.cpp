#include "engine/device/sdl/SdlSoundOutput.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Recording.h"
#include "engine/device/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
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

bool Open()
{
    constexpr int NoFormatChanges = 0;

    // SDL frees what it keeps for a thread only if it made that thread.
    const ScopeExit cleanUp{SDL_TLSCleanup};

    QuietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(Recording::SampleRate, AUDIO_S16SYS, Recording::Channels, BufferFrames,
                                          nullptr, NoFormatChanges) != 0)
    {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(ISpeaker::EffectChannels);
    return true;
}
}

SdlSoundOutput::SdlSoundOutput() : _isOpen{std::async(std::launch::async, Open)} {}

SdlSoundOutput::~SdlSoundOutput()
{
    if (!IsOpen())
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
}
