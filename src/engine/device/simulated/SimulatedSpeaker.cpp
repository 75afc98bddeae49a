/*
 * Works out what would be heard from the clock's uptime instead of playing anything. Nothing is
 * updated per frame: a channel stores a position and the uptime at which it was there, and derives
 * the rest when asked. All channels add the names they start to one shared list.
 */
#include "engine/device/simulated/SimulatedSpeaker.h"

#include "engine/device/Recording.h"
#include "engine/device/simulated/SimulatedClock.h"

namespace Vasker::Engine
{
class SimulatedSpeaker::Channel final : public ISoundChannel
{
public:
    Channel(const SimulatedClock& clock, std::vector<std::string>& started, bool repeats)
        : _clock{clock}, _started{started}, _repeats{repeats}
    {
    }

    void Play(std::string_view name, std::shared_ptr<const Recording> recording) override
    {
        _name = _started.emplace_back(name);
        _recording = std::move(recording);
        // Playing starts from 0 but leaves the pause as it was, so a paused channel stays at 0
        // until it is resumed.
        MoveTo({});
    }

    void Stop() override { _recording.reset(); }
    void SetVolume(float volume) override { _volume = volume; }

    void SetPaused(bool isPaused) override
    {
        // The position must be fixed before the flag changes, because Position() depends on it.
        // Started at uptime 10 and paused at 12, it stores 2; resumed at 17 it still stores 2, and
        // at 18 it gives 3.
        MoveTo(Position());
        _isPaused = isPaused;
    }

    bool HasFinished() const override { return !_recording || (!_repeats && Position() >= _recording->Length()); }

    bool IsAudible() const { return !HasFinished() && !_isPaused && _volume > 0; }
    Playback Current() const { return {_name, _volume, Position()}; }

private:
    Seconds Position() const { return _isPaused ? _position : _position + (_clock.Uptime() - _movedAt); }

    void MoveTo(Seconds position)
    {
        _position = position;
        _movedAt = _clock.Uptime();
    }

    const SimulatedClock& _clock;
    std::vector<std::string>& _started;
    bool _repeats;
    std::string _name;
    std::shared_ptr<const Recording> _recording;
    float _volume = 1;
    bool _isPaused = false;
    Seconds _position{};
    Seconds _movedAt{};
};

SimulatedSpeaker::SimulatedSpeaker(const SimulatedClock& clock)
{
    // One more than the effects, because channel 0 is the music, the only one that repeats. Effect
    // 0 is therefore channel 1.
    for (int index = 0; index <= EffectChannels; ++index)
        _channels.emplace_back(clock, _started, index == 0);
}

SimulatedSpeaker::~SimulatedSpeaker() = default;

ISoundChannel& SimulatedSpeaker::Music()
{
    return _channels.front();
}

ISoundChannel& SimulatedSpeaker::Effect(int index)
{
    return _channels.at(index + 1);
}

std::vector<SimulatedSpeaker::Playback> SimulatedSpeaker::Audible() const
{
    std::vector<Playback> audible;
    for (const Channel& channel : _channels)
    {
        if (channel.IsAudible())
            audible.push_back(channel.Current());
    }
    return audible;
}
}
