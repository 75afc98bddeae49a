#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Vasker::Engine
{
class CompositeDisposable;

/// Something that goes on until it is over or is stopped: a listener, a timer, a tween, a detached task.
class IActivity
{
public:
    virtual ~IActivity() = default;

    /// May come more than once, and from inside the activity's own work.
    virtual void Stop() noexcept = 0;
    virtual bool IsRunning() const = 0;
};

/// Owns an activity and stops it when disposed, replaced or destroyed. Keep it, or hand it to a scope with AddTo.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<IActivity> activity) : _activity{std::move(activity)} {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    /// A subscription whose end runs `action`, once. A failure of the action is logged.
    static Subscription OnDispose(std::function<void()> action);

    void Dispose() noexcept;
    bool IsRunning() const { return _activity && _activity->IsRunning(); }
    void AddTo(CompositeDisposable& scope) &&;

private:
    std::shared_ptr<IActivity> _activity;
};

/// A scope: owns subscriptions and ends them, newest first. It forgets those that are over, so it may live for ever.
class CompositeDisposable
{
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Subscription subscription);

    /// Ends what it holds now and stays usable.
    void Clear() noexcept;

    /// Ends what it holds, and from now on whatever is added.
    void Dispose() noexcept;
    bool IsDisposed() const { return _isDisposed; }

    /// Whether anything that it holds is not over yet.
    bool HasRunning() const;

private:
    std::vector<Subscription> _subscriptions;
    bool _isDisposed = false;
};
}
