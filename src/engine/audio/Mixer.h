#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Observable.h"

#include <cstdint>
#include <vector>

namespace Vasker::Engine
{
class AudioClip;
class AudioSource;
class FrameLoop;
class ISoundChannel;
class ISpeaker;

/// Shares the speaker's channels out among the audio sources, holds them still while the game has no focus, and ends
/// whatever plays a clip that has been released. The game uses AudioSource, not this.
class Mixer
{
public:
    Mixer(FrameLoop& frames, ISpeaker& speaker, const Observable<bool>& focusChanged);

    /// Takes the music channel, unless the source has this clip on it already.
    void PlayMusic(const AudioSource& source, const Ref<AudioClip>& clip);
    void PlayEffect(const AudioSource& source, const Ref<AudioClip>& clip, float volume);
    void StopAll(const AudioSource& source);

    /// Empty unless the source has the music channel, playing or paused.
    Ref<AudioClip> MusicOf(const AudioSource& source) const;

    /// Follows a change of the source's clip, volume, mute or pause.
    void Refresh(const AudioSource& source);

private:
    /// A channel and what it plays.
    struct Voice
    {
        ISoundChannel* Channel;

        /// Null while the channel is free. A source stops its voices before it goes.
        const AudioSource* Source = nullptr;
        Ref<AudioClip> Clip;
        float Volume = 1;

        /// Rises with each start, and is 0 while the channel is free.
        std::int64_t Order = 0;
    };

    void Start(Voice& voice, const AudioSource& source, const Ref<AudioClip>& clip, float volume);
    void Adjust(const Voice& voice) const;
    static void Stop(Voice& voice);
    void StopFinished();
    void SetFocus(bool hasFocus);

    /// The music's, then the effects'.
    std::vector<Voice> _voices;
    std::int64_t _starts = 0;
    bool _hasFocus = true;
    CompositeDisposable _scope;
};
}
