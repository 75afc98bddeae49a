#pragma once

#include "engine/base/Seconds.h"
#include "engine/device/Speaker.h"

#include <string>
#include <vector>

namespace Vasker::Engine
{
class SimulatedClock;

/// Makes no sound, and keeps a record of what it would be playing as the stepped clock runs.
class SimulatedSpeaker final : public ISpeaker
{
public:
    struct Playback
    {
        std::string Name;
        float Volume = 1;

        /// How long it has played, without its pauses. It counts on when music repeats.
        Seconds Position{};
    };

    explicit SimulatedSpeaker(const SimulatedClock& clock);
    ~SimulatedSpeaker() override;

    ISoundChannel& Music() override;
    ISoundChannel& Effect(int index) override;

    /// What would be heard now, the music first.
    std::vector<Playback> Audible() const;

    /// The name of everything that was ever started, in order.
    const std::vector<std::string>& Started() const { return _started; }

private:
    class Channel;

    std::vector<std::string> _started;

    /// The music's, then the effects'.
    std::vector<Channel> _channels;
};
}
