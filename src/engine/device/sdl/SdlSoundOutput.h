#pragma once

#include <future>

namespace Vasker::Engine
{
struct MixerLibrary;

/// Loads and opens SDL's mixer in the background, in the format of a Recording, and closes it again.
class SdlSoundOutput
{
public:
    SdlSoundOutput();
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput();

    /// Waits until that is known. False when there is no sound device or no mixer, which has then been logged once.
    bool IsOpen() const { return _mixer.get() != nullptr; }

    /// Once it is open.
    const MixerLibrary& Mixer() const { return *_mixer.get(); }

private:
    /// Null when it is not open.
    std::shared_future<const MixerLibrary*> _mixer;
};
}
