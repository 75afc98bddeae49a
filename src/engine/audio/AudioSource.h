#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// Plays its clip as looping music, and any number of one-shots over it.
///
/// It plays only when asked and only while it runs: disabling or destroying it stops everything. There is one music
/// at a time, so playing takes it from any other source. A sound ends with the frame in which its clip is released.
class AudioSource final : public Component
{
public:
    const Ref<AudioClip>& Clip() const { return _clip; }

    /// Any clip but the present one stops the music.
    void SetClip(Ref<AudioClip> clip);

    /// Goes on from a pause; otherwise starts the clip, unless it is playing. Does nothing without a clip.
    void Play();

    /// Of the music alone. One-shots play out.
    void Pause();

    /// Ends the one-shots too. The music will start from its beginning.
    void Stop();

    /// Of the music. Neither muting nor a loss of focus changes it.
    bool IsPlaying() const;
    bool IsPaused() const { return _isPaused; }

    /// `volume` scales the source's own. When every channel is in use, the oldest one-shot gives way. Does nothing
    /// without a clip or without the focus.
    void PlayOneShot(const Ref<AudioClip>& clip, float volume = 1);

    /// From 0 to 1. Like muting, it also changes what is already playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted);

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { Refresh(); }
    void OnDisable() override { Stop(); }

    void Refresh() const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    bool _isMuted = false;
    bool _isPaused = false;
};
}
