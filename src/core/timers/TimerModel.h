#pragma once

#include "core/Prelude.h"
#include "engine/device/Clock.h"

#include <string>
#include <string_view>

namespace Vasker::Core
{
/// What a timer counts down to, and how it ticks. Every `currentTime` is of the clock that the model names.
class ITimerModel
{
public:
    virtual ~ITimerModel() = default;

    /// Need not be unique.
    virtual const std::string& Key() const = 0;
    virtual float TickIntervalSeconds() const = 0;
    virtual bool IsServerTimeBased() const = 0;

    /// Whether its intervals begin with its own start, and not with those of other timers.
    virtual bool IsSoloTick() const = 0;
    virtual void SetSoloTick(bool isSoloTick) = 0;

    /// Whether each tick reads the clock. Counting intervals alone falls behind it, by minutes a day.
    virtual bool FollowsClock() const = 0;

    /// In whole seconds, and never below 0.
    virtual double GetDurationSeconds(Instant currentTime) const = 0;
    virtual bool IsDue(Instant currentTime) const = 0;

    /// Forgets the end time.
    virtual void Reset() = 0;

    /// The clock has been lost, or is back. A duration-based model then takes off the time that has passed between.
    virtual void SetSyncingChangeTime(Instant currentTime, double remainingSeconds, bool isSynced) = 0;
};

struct TimerOptions
{
    static constexpr std::string_view AnonymousKey = "AnonymousKey";

    std::string Key{AnonymousKey};
    float TickIntervalSeconds = 1;
    bool IsServerTimeBased = false;
    bool IsSoloTick = false;
    bool FollowsClock = false;
};

class TimerModel final : public ITimerModel
{
public:
    static constexpr std::string_view AnonymousKey = TimerOptions::AnonymousKey;

    explicit TimerModel(Instant time, TimerOptions options = {}) : _options{std::move(options)}, _time{time} {}

    /// A duration-based one, which has `duration` seconds left at `now`.
    TimerModel(Instant time, double duration, Instant now, TimerOptions options = {})
        : _options{std::move(options)}, _time{time}, _isDurationBased{true}, _duration{duration}, _cachedTime{now}
    {
    }

    const std::string& Key() const override { return _options.Key; }
    float TickIntervalSeconds() const override { return _options.TickIntervalSeconds; }
    bool IsServerTimeBased() const override { return _options.IsServerTimeBased; }
    bool IsSoloTick() const override { return _options.IsSoloTick; }
    void SetSoloTick(bool isSoloTick) override { _options.IsSoloTick = isSoloTick; }
    bool FollowsClock() const override { return _options.FollowsClock; }
    double GetDurationSeconds(Instant currentTime) const override;
    bool IsDue(Instant currentTime) const override { return currentTime >= _time; }
    void Reset() override { _time = Instant::min(); }
    void SetSyncingChangeTime(Instant currentTime, double remainingSeconds, bool isSynced) override;

    /// The end, or the smallest instant while it is not set up.
    Instant Time() const { return _time; }
    bool IsDurationBased() const { return _isDurationBased; }

    /// Unlike IsDue, already in the last half second.
    bool IsExpired(Instant currentTime) const { return GetDurationSeconds(currentTime) <= 0; }
    bool IsSetup() const { return _time != Instant::min(); }
    void SetupFinishTime(Instant currentTime, double seconds);

    /// False, and changes nothing, when it is set up already.
    bool TrySetup(Instant currentTime, double seconds);

private:
    TimerOptions _options;
    Instant _time;
    bool _isDurationBased = false;
    /// The seconds that were left at _cachedTime.
    double _duration = 0;
    Instant _cachedTime;
};
}
