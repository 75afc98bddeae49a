/*
 * Assigns sounds to a fixed set of voices, one per speaker channel, the music's at the front.
 * Start fills a voice and Stop frees it, while Adjust derives the channel's volume and pause from
 * the source's present settings and the focus. Finished sounds and released clips are cleared
 * between frames and before an effect is placed.
 */
#include "engine/audio/Mixer.h"

#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Speaker.h"

#include <algorithm>

namespace Vasker::Engine
{
Mixer::Mixer(FrameLoop& frames, ISpeaker& speaker, const Observable<bool>& focusChanged)
{
    _voices.push_back({&speaker.Music()});
    for (int index = 0; index < ISpeaker::EffectChannels; ++index)
        _voices.push_back({&speaker.Effect(index)});

    frames.On(FramePhase::BetweenFrames, [this] { StopFinished(); }).AddTo(_scope);
    focusChanged.Subscribe([this](bool hasFocus) { SetFocus(hasFocus); }).AddTo(_scope);
}

void Mixer::PlayMusic(const AudioSource& source, const Ref<AudioClip>& clip)
{
    // The same clip is only adjusted, which lifts a pause without restarting it. The clip must not
    // be empty, since MusicOf also gives empty for a source without the channel.
    if (MusicOf(source) == clip)
        Adjust(_voices.front());
    else
        Start(_voices.front(), source, clip, 1);
}

void Mixer::PlayEffect(const AudioSource& source, const Ref<AudioClip>& clip, float volume)
{
    // Otherwise all that happened meanwhile would sound at once when the player comes back.
    if (!_hasFocus)
        return;

    StopFinished();
    // Free voices have order 0 and win: of 7, 0 and 9 the second is taken, of 7, 8 and 9 the
    // first. The music's voice is left out.
    Voice& freeOrOldest = *std::ranges::min_element(_voices.begin() + 1, _voices.end(), {}, &Voice::Order);
    Start(freeOrOldest, source, clip, volume);
}

void Mixer::StopAll(const AudioSource& source)
{
    for (Voice& voice : _voices)
    {
        if (voice.Source == &source)
            Stop(voice);
    }
}

Ref<AudioClip> Mixer::MusicOf(const AudioSource& source) const
{
    return _voices.front().Source == &source ? _voices.front().Clip : nullptr;
}

void Mixer::Refresh(const AudioSource& source)
{
    if (Voice& music = _voices.front(); music.Source == &source && music.Clip != source.Clip())
        Stop(music);

    for (const Voice& voice : _voices)
    {
        if (voice.Source == &source)
            Adjust(voice);
    }
}

void Mixer::Start(Voice& voice, const AudioSource& source, const Ref<AudioClip>& clip, float volume)
{
    Stop(voice);
    voice = {voice.Channel, &source, clip, volume, ++_starts};
    // Comes before Play so that the sound begins at the right volume, and paused if the focus is
    // away.
    Adjust(voice);
    voice.Channel->Play(clip->Name(), clip->Sound());
}

void Mixer::Adjust(const Voice& voice) const
{
    const AudioSource& source = *voice.Source;
    // Told by address, so the voice must be the element of _voices itself, not a copy.
    const bool isMusic = &voice == &_voices.front();
    voice.Channel->SetVolume(source.IsMuted() ? 0 : std::clamp(source.Volume() * voice.Volume, 0.0f, 1.0f));
    voice.Channel->SetPaused(!_hasFocus || (isMusic && source.IsPaused()));
}

void Mixer::Stop(Voice& voice)
{
    voice.Channel->Stop();
    voice = {voice.Channel};
}

void Mixer::StopFinished()
{
    for (Voice& voice : _voices)
    {
        if (voice.Source && (!voice.Clip || voice.Channel->HasFinished()))
            Stop(voice);
    }
}

void Mixer::SetFocus(bool hasFocus)
{
    _hasFocus = hasFocus;
    for (const Voice& voice : _voices)
    {
        if (voice.Source)
            Adjust(voice);
    }
}
}
