#pragma once

#include "engine/device/SharedLibrary.h"

#include <SDL_mixer.h>

namespace Vasker::Engine
{
/// The calls of SDL's mixer that the speaker makes. The mixer and the sound libraries that it needs load on the thread
/// that opens the sound device, and not with the game.
struct MixerLibrary
{
    /// The one of the process, loaded on the first call. Throws std::runtime_error when it cannot be, and tries again
    /// on the next.
    static const MixerLibrary& Get();

    explicit MixerLibrary(const SharedLibrary& library);

    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_Init) Init;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_LoadMUSType_RW) LoadMusic;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
};
}
