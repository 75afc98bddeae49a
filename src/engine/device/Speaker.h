#pragma once

#include <memory>
#include <string_view>

namespace Vasker::Engine
{
class Recording;

/// Plays one recording at a time. Its volume and its pause carry over from one recording to the next.
class ISoundChannel
{
public:
    virtual ~ISoundChannel() = default;

    /// Starts from the beginning, on a channel that was stopped. `name` is for messages and records.
    virtual void Play(std::string_view name, std::shared_ptr<const Recording> recording) = 0;

    /// Lets go of the recording.
    virtual void Stop() = 0;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool isPaused) = 0;

    /// Whether nothing is left to play. A paused channel has not finished.
    virtual bool HasFinished() const = 0;
};

/// Sounds all of its channels together. Without a sound device they work as usual, and nothing is heard.
class ISpeaker
{
public:
    static constexpr int EffectChannels = 16;

    virtual ~ISpeaker() = default;

    /// Decodes as it plays, and repeats without a gap until it is stopped.
    virtual ISoundChannel& Music() = 0;

    /// Plays once. `index` is under EffectChannels.
    virtual ISoundChannel& Effect(int index) = 0;
};
}
