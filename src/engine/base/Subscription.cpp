#include "engine/base/Subscription.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace Vasker::Engine
{
namespace
{
class DisposeAction final : public IActivity
{
public:
    explicit DisposeAction(std::function<void()> action) : _action{std::move(action)} {}

    void Stop() noexcept override
    {
        if (const auto action = std::exchange(_action, nullptr))
            LogFailureOf(action);
    }

    bool IsRunning() const override { return _action != nullptr; }

private:
    std::function<void()> _action;
};
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    // The old activity stops last, because stopping it may come back to this subscription.
    const Subscription replaced{std::exchange(_activity, std::move(other._activity))};
    return *this;
}

Subscription Subscription::OnDispose(std::function<void()> action)
{
    return Subscription{std::make_shared<DisposeAction>(std::move(action))};
}

void Subscription::Dispose() noexcept
{
    if (const auto activity = std::exchange(_activity, nullptr))
        activity->Stop();
}

void Subscription::AddTo(CompositeDisposable& scope) &&
{
    scope.Add(std::move(*this));
}

void CompositeDisposable::Add(Subscription subscription)
{
    if (_isDisposed || !subscription.IsRunning())
        return;

    // Those that are over leave with the old list, once this scope is whole again.
    std::vector<Subscription> old;
    if (_subscriptions.size() == _subscriptions.capacity())
    {
        old.swap(_subscriptions);
        for (Subscription& held : old)
        {
            if (held.IsRunning())
                _subscriptions.push_back(std::move(held));
        }
        _subscriptions.reserve(2 * _subscriptions.size() + 2);
    }
    _subscriptions.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() noexcept
{
    // Ending one may add to this scope, clear it again or destroy it.
    std::vector<Subscription> ending = std::exchange(_subscriptions, {});
    while (!ending.empty())
        ending.pop_back();
}

void CompositeDisposable::Dispose() noexcept
{
    _isDisposed = true;
    Clear();
}

bool CompositeDisposable::HasRunning() const
{
    return std::ranges::any_of(_subscriptions, &Subscription::IsRunning);
}
}
