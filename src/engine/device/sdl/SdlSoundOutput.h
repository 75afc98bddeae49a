#pragma once

#include <future>

namespace Vasker::Engine
{
struct MixerLibrary;

/// Loads and opens SDL's mixer in the background, in the format of a Recording, and closes it again. All on one thread.
class SdlSoundOutput
{
public:
    SdlSoundOutput() = default;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput();

    /// Begins that, unless it has begun. Loading the mixer and the libraries that it needs holds the dynamic loader's
    /// lock, for which every new thread waits, so it is best begun once the threads of a start have been made.
    void BeginOpening();

    /// Begins it, and waits until it is known. False when there is no sound device or no mixer, which has then been
    /// logged once.
    bool IsOpen();

    /// Once it is open.
    const MixerLibrary& Mixer() const { return *_mixer.get(); }

private:
    /// Null when it is not open.
    std::shared_future<const MixerLibrary*> _mixer;
};
}
