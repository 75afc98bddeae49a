/*
 * Keeps a source's settings and passes its requests on to the engine's Mixer. Setters store first
 * and then call Refresh, since the Mixer reads the values back from the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<AudioSource> Registration;
}

void AudioSource::SetClip(Ref<AudioClip> clip)
{
    _clip = std::move(clip);
    Refresh();
}

void AudioSource::Play()
{
    // Cleared first, because the Mixer reads it when it starts or resumes the music.
    _isPaused = false;
    if (IsRunning() && _clip)
        CurrentEngine().Sounds().PlayMusic(*this, _clip);
}

void AudioSource::Pause()
{
    _isPaused = true;
    Refresh();
}

void AudioSource::Stop()
{
    _isPaused = false;
    // Unlike Play, this doesn't ask IsRunning, so the call from OnDisable reaches the Mixer
    // regardless.
    CurrentEngine().Sounds().StopAll(*this);
}

bool AudioSource::IsPlaying() const
{
    return !_isPaused && CurrentEngine().Sounds().MusicOf(*this);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volume)
{
    if (IsRunning() && clip)
        CurrentEngine().Sounds().PlayEffect(*this, clip, volume);
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume;
    Refresh();
}

void AudioSource::SetMuted(bool isMuted)
{
    _isMuted = isMuted;
    Refresh();
}

void AudioSource::DeclareFields(FieldList& fields)
{
    fields.Add("clip", _clip).Add("volume", _volume).Add("muted", _isMuted);
}

void AudioSource::Refresh() const
{
    if (IsRunning())
        CurrentEngine().Sounds().Refresh(*this);
}
}
