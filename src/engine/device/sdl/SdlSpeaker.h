#pragma once

#include "engine/device/Speaker.h"

#include <vector>

namespace Vasker::Engine
{
class SdlSoundOutput;

/// Sound through SDL's mixer. One exists at a time.
///
/// The device opens on another thread, and only the first sound waits for it. SDL does not guard the starting and
/// stopping of its subsystems, so make this after the others have started and destroy it before they stop.
class SdlSpeaker final : public ISpeaker
{
public:
    SdlSpeaker();
    ~SdlSpeaker() override;

    /// Begins opening the device in the background, as the first sound does otherwise. Loading the mixer holds the
    /// dynamic loader's lock, for which every new thread waits, so a device does this once its first frame begins,
    /// when the start has made its threads.
    void BeginOpening();

    ISoundChannel& Music() override { return *_music; }
    ISoundChannel& Effect(int index) override { return *_effects.at(index); }

private:
    std::unique_ptr<SdlSoundOutput> _output;
    std::unique_ptr<ISoundChannel> _music;
    std::vector<std::unique_ptr<ISoundChannel>> _effects;
};
}
