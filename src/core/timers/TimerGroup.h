/*
 * Pairs a timer with the model it counts by, without keeping the timer alive.
 */
#pragma once

#include "core/timers/TimerEntity.h"

#include <memory>
#include <vector>

namespace Vasker::Core
{
/// One registered timer.
class ITimerGroup
{
public:
    virtual ~ITimerGroup() = default;

    virtual const std::shared_ptr<ITimerModel>& TimerModel() const = 0;
    // May have expired, so lock it and test the result before use.
    virtual const std::weak_ptr<TimerEntity>& TimerReference() const = 0;
    // False while the timer is paused or syncing, and before it starts.
    virtual bool IsActive() const = 0;
    // True for a finished timer too, until it is disposed or destroyed.
    virtual bool IsExist() const = 0;

    /// Gone, disposed or finished.
    virtual bool IsOver() const = 0;
};

using TimerGroups = std::vector<std::shared_ptr<const ITimerGroup>>;

class TimerGroup final : public ITimerGroup
{
public:
    TimerGroup(std::shared_ptr<ITimerModel> model, std::weak_ptr<TimerEntity> timer)
        : _timerModel{std::move(model)}, _timerReference{std::move(timer)}
    {
    }

    const std::shared_ptr<ITimerModel>& TimerModel() const override { return _timerModel; }
    const std::weak_ptr<TimerEntity>& TimerReference() const override { return _timerReference; }
    bool IsActive() const override;
    bool IsExist() const override;
    bool IsOver() const override;

private:
    std::shared_ptr<ITimerModel> _timerModel;
    std::weak_ptr<TimerEntity> _timerReference;
};
}
