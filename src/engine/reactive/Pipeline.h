#pragma once

#include "engine/base/Subscription.h"

namespace Vasker::Engine::Detail
{
/// What one subscription to an operator keeps running: its sources and its timers. It is over when they all are.
class Pipeline final : public IActivity
{
public:
    /// Lets `connect` add the sources. If that fails, what it has added is ended.
    static Subscription Start(const std::function<void(const std::shared_ptr<Pipeline>&)>& connect);

    void Add(Subscription part) { _parts.Add(std::move(part)); }

    /// Runs `action` among the waits of the frame that many frames from now.
    void AddDelay(int frames, std::function<void()> action);

    /// Runs `action` once that many further frames are all but over, in place of the action given last time.
    void RestartCountdown(int frames, std::function<void()> action);

    void Stop() noexcept override;
    bool IsRunning() const override { return _parts.HasRunning() || _countdown.IsRunning(); }

private:
    CompositeDisposable _parts;
    Subscription _countdown;
};
}
