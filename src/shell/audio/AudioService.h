/*
 * Declares playing by clip name and the service that does it, with one source for music and one
 * for sounds. The settings decide whether a call is heard, the clips provider finds the clip, and
 * the factory makes the sources during Initialize.
 */
#pragma once

#include "engine/di/Lifecycle.h"
#include "shell/audio/AudioClipsProvider.h"
#include "shell/audio/AudioSettings.h"
#include "shell/audio/AudioSourceFactory.h"

namespace Vasker::Shell
{
/// Plays loaded clips by name, as far as the player's switches allow. One that is not loaded plays nothing.
class IAudioService
{
public:
    virtual ~IAudioService() = default;

    // The default volume belongs to calls through this interface. The override in AudioService
    // declares none, so a call on that class must give one.
    virtual void PlayOneShot(std::string_view audioClipName, float volume = 1) = 0;

    /// From its beginning, unless music is playing: pause that first.
    virtual void PlayAmbient(std::string audioClipName) = 0;
    virtual void StopOneShot() = 0;
    // Does nothing until PlayAmbient has been given a name.
    virtual void PlayLastAmbient() = 0;
    virtual void PauseAmbient() = 0;
    virtual void SetAmbientVolume(float volume) = 0;
};

class AudioService final : public IAudioService, public IContainerInitializable, public IDisposable
{
public:
    AudioService(IAudioSettings& settings, const IAudioClipsProvider& clips, AudioSourceFactory& sources)
        : _settings{settings}, _clips{clips}, _sources{sources}
    {
    }

    void Initialize() override;
    // The subscribed handlers capture this service, so they have to end with it.
    void Dispose() override { _subscriptions.Dispose(); }

    void PlayOneShot(std::string_view audioClipName, float volume) override;
    void PlayAmbient(std::string audioClipName) override;
    void StopOneShot() override { _sound.Source->Stop(); }
    void PlayLastAmbient() override;
    void PauseAmbient() override { _ambient.Source->Pause(); }
    void SetAmbientVolume(float volume) override { _ambient.Source->SetVolume(volume); }

private:
    void SwitchMusic(bool isOn);

    // The settings, clips and factory are held by reference and must outlive the service.
    IAudioSettings& _settings;
    const IAudioClipsProvider& _clips;
    AudioSourceFactory& _sources;
    AudioSourceAmbient _ambient;
    AudioSourceSound _sound;
    CompositeDisposable _subscriptions;
};
}
