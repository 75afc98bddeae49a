/*
 * Describes a waiting screen: when it times out, whether and when it offers a close button, and
 * what to call in either case. The constructor is private, so a new configuration starts from the
 * Builder, whose setters can be chained.
 */
#pragma once

#include "engine/base/Seconds.h"
#include "windows/Prelude.h"

#include <functional>

namespace Vasker::Windows
{
/// Its delays are in game time, and its callbacks may be empty.
class WaitingScreenConfiguration
{
public:
    // Defined below the class, because it holds a configuration by value and so needs the complete
    // type.
    class Builder;

    static constexpr Seconds DefaultAutoCloseTime = 10s;

    Seconds AutoCloseDelay = DefaultAutoCloseTime;
    std::function<void()> OnAutoClose;
    bool WithCloseButton = false;
    std::function<void()> OnUserClosed;
    // Counts only together with `WithCloseButton`, and the builder sets both in one call.
    Seconds CloseButtonShowingDelay{};

private:
    WaitingScreenConfiguration() = default;
};

class WaitingScreenConfiguration::Builder
{
public:
    Builder& SetAutoCloseTime(Seconds timeout)
    {
        _configuration.AutoCloseDelay = timeout;
        return *this;
    }

    Builder& SetOnAutoCloseAction(std::function<void()> onTimeout)
    {
        _configuration.OnAutoClose = std::move(onTimeout);
        return *this;
    }

    Builder& SetWithCloseButton(Seconds delay)
    {
        _configuration.WithCloseButton = true;
        _configuration.CloseButtonShowingDelay = delay;
        return *this;
    }

    Builder& SetOnUserClosedAction(std::function<void()> onUserClosed)
    {
        _configuration.OnUserClosed = std::move(onUserClosed);
        return *this;
    }

    // Returns a copy, so the builder can be changed and used again.
    WaitingScreenConfiguration Build() const { return _configuration; }

private:
    WaitingScreenConfiguration _configuration;
};
}
