/*
 * Binds the audio services in two layers: the core that plays clips, then the binder that turns
 * the game's messages into calls on it.
 */
#include "shell/audio/AudioInstaller.h"

#include "engine/di/Container.h"
#include "shell/audio/MessageSoundBinder.h"

namespace Vasker::Shell
{
void AudioCoreInstaller::InstallBindings(Container& container)
{
    container.Bind<AudioService, IAudioService>();
    container.Bind<AudioSettings, IAudioSettings>();
    container.Bind<AudioClipsProvider, IAudioClipsProvider>();
    container.Bind<AudioSourceFactory>();
}

void AudioInstaller::InstallBindings(Container& container)
{
    // MessageSoundBinder takes an IAudioService, and this call is what binds one.
    AudioCoreInstaller::InstallBindings(container);
    container.Bind<MessageSoundBinder>();
}
}
