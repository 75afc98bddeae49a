/*
 * Gives the audio service its music volume and its two switches. The switches are read-only views
 * of the local toggle settings, while the volume is kept here.
 */
#pragma once

#include "data/settings/LocalToggleSettingsProvider.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// "Ambient" is the music.
class IAudioSettings
{
public:
    virtual ~IAudioSettings() = default;

    // Writable by whoever holds the settings. AudioService subscribes to it and passes each new
    // value to the music source.
    virtual ReactiveProperty<float>& AmbientVolume() = 0;
    virtual ReadOnlyReactiveProperty<bool> IsAmbientOn() const = 0;
    virtual ReadOnlyReactiveProperty<bool> IsSoundOn() const = 0;
};

class AudioSettings final : public IAudioSettings
{
public:
    explicit AudioSettings(ILocalToggleSettingsProvider& toggles)
        : _isAmbientOn{toggles.GetReadOnlySetting(LocalSettingType::Music)},
          _isSoundOn{toggles.GetReadOnlySetting(LocalSettingType::Sound)}
    {
    }

    ReactiveProperty<float>& AmbientVolume() override { return _ambientVolume; }
    ReadOnlyReactiveProperty<bool> IsAmbientOn() const override { return _isAmbientOn; }
    ReadOnlyReactiveProperty<bool> IsSoundOn() const override { return _isSoundOn; }

private:
    // Kept in memory, starting at 0.7. AudioService::SetAmbientVolume changes the source and
    // leaves this value as it is.
    ReactiveProperty<float> _ambientVolume{0.7f};
    ReadOnlyReactiveProperty<bool> _isAmbientOn;
    ReadOnlyReactiveProperty<bool> _isSoundOn;
};
}
