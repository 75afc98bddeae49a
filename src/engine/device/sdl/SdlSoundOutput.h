#pragma once

#include <future>

namespace Vasker::Engine
{
/// Opens SDL's mixer in the background, in the format of a Recording, and closes it again.
class SdlSoundOutput
{
public:
    SdlSoundOutput();
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput();

    /// Waits until that is known. False when there is no sound device, which has then been logged once.
    bool IsOpen() const { return _isOpen.get(); }

private:
    std::shared_future<bool> _isOpen;
};
}
