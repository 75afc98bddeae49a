/*
 * Plays music and one-shot sounds through two separate sources, and follows the player's settings
 * by subscription. Initialize must run before any playing call, because it creates the sources
 * that the other methods dereference.
 */
#include "shell/audio/AudioService.h"

namespace Vasker::Shell
{
void AudioService::Initialize()
{
    // The sources come before the subscriptions, whose handlers dereference them.
    _ambient = _sources.CreateAmbient();
    _sound = _sources.CreateSound();

    _settings.AmbientVolume().Subscribe([this](float volume) { SetAmbientVolume(volume); }).AddTo(_subscriptions);
    _settings.IsAmbientOn().Subscribe([this](bool isOn) { SwitchMusic(isOn); }).AddTo(_subscriptions);
    _settings.IsSoundOn().Subscribe([this](bool isOn) { _sound.Source->SetMuted(!isOn); }).AddTo(_subscriptions);
}

void AudioService::PlayOneShot(std::string_view audioClipName, float volume)
{
    if (_settings.IsSoundOn().Value())
        _sound.Source->PlayOneShot(_clips.TryGetClipByName(audioClipName), volume);
}

void AudioService::PlayAmbient(std::string audioClipName)
{
    // Remembered before the checks, so a request made while music is off is still the one that
    // PlayLastAmbient starts later.
    _ambient.LastPlayedAudioClipName = std::move(audioClipName);
    AudioSource& source = *_ambient.Source;
    if (!_settings.IsAmbientOn().Value() || source.IsPlaying())
        return;

    if (const Ref<AudioClip> clip = _clips.TryGetClipByName(_ambient.LastPlayedAudioClipName))
    {
        source.Stop();
        source.SetClip(clip);
        source.Play();
    }
}

void AudioService::PlayLastAmbient()
{
    if (!_ambient.LastPlayedAudioClipName.empty())
        PlayAmbient(_ambient.LastPlayedAudioClipName);
}

void AudioService::SwitchMusic(bool isOn)
{
    // Switching on goes through PlayAmbient, which sets the clip anew, so paused music begins
    // again instead of resuming.
    _ambient.Source->SetMuted(!isOn);
    if (isOn)
        PlayLastAmbient();
    else
        PauseAmbient();
}
}
