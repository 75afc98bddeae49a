/*
 * Looks up SDL_mixer's functions by name in the shared library at run time and keeps them as typed
 * pointers, so that the rest of the sound code calls the mixer through this table. Get hands out
 * the one table of the process, and the constructor fills it from the loaded library.
 */
#include "engine/device/sdl/MixerLibrary.h"

namespace Vasker::Engine
{
const MixerLibrary& MixerLibrary::Get()
{
    return SharedLibrary::Once<MixerLibrary>("libSDL2_mixer-2.0.so.0");
}

// decltype takes each signature from SDL_mixer's header without calling the function, so the
// program need not link to the mixer. The name in the string must match the one in decltype.
MixerLibrary::MixerLibrary(const SharedLibrary& library)
    : OpenAudioDevice{library.Find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice")},
      Init{library.Find<decltype(Mix_Init)>("Mix_Init")},
      AllocateChannels{library.Find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels")},
      CloseAudio{library.Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio")},
      Quit{library.Find<decltype(Mix_Quit)>("Mix_Quit")},
      LoadMusic{library.Find<decltype(Mix_LoadMUSType_RW)>("Mix_LoadMUSType_RW")},
      FreeMusic{library.Find<decltype(Mix_FreeMusic)>("Mix_FreeMusic")},
      PlayMusic{library.Find<decltype(Mix_PlayMusic)>("Mix_PlayMusic")},
      VolumeMusic{library.Find<decltype(Mix_VolumeMusic)>("Mix_VolumeMusic")},
      PauseMusic{library.Find<decltype(Mix_PauseMusic)>("Mix_PauseMusic")},
      ResumeMusic{library.Find<decltype(Mix_ResumeMusic)>("Mix_ResumeMusic")},
      QuickLoadRaw{library.Find<decltype(Mix_QuickLoad_RAW)>("Mix_QuickLoad_RAW")},
      FreeChunk{library.Find<decltype(Mix_FreeChunk)>("Mix_FreeChunk")},
      PlayChannel{library.Find<decltype(Mix_PlayChannel)>("Mix_PlayChannel")},
      Playing{library.Find<decltype(Mix_Playing)>("Mix_Playing")},
      Volume{library.Find<decltype(Mix_Volume)>("Mix_Volume")}, Pause{library.Find<decltype(Mix_Pause)>("Mix_Pause")},
      Resume{library.Find<decltype(Mix_Resume)>("Mix_Resume")}
{
}
}
