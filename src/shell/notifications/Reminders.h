/*
 * Defines one-off reminders due a fixed number of hours after scheduling, and an example due at
 * ten the next morning. The shared base reads the clock whenever the push time is asked for, so
 * the delay runs from that moment and not from construction.
 */
#pragma once

#include "shell/notifications/NotificationInfo.h"

namespace Vasker::Shell
{
/// Calls the player back, once, some hours after leaving.
class NotificationInfoExitNHours : public NotificationInfo
{
public:
    explicit NotificationInfoExitNHours(const IClock& clock) : _clock{clock} {}

    bool Repeats() const override { return false; }
    std::optional<std::chrono::seconds> RepeatIntervalAndroidOnly() const override { return 24h; }
    bool MustBeSent() const override { return true; }
    // Asked at 21:30, the 4-hour reminder gives 01:30 and the 22-hour one 19:30, both on the next
    // day.
    LocalTime GetNextPushTime() const override { return _clock.ToLocal(_clock.Now()) + Hours(); }

    // Has to be positive, since the Android scheduler skips a time that is not in the future.
    virtual std::chrono::hours Hours() const = 0;

private:
    // Held by reference, so the clock has to outlive the reminder.
    const IClock& _clock;
};

class NotificationInfoExit4 final : public NotificationInfoExitNHours
{
public:
    using NotificationInfoExitNHours::NotificationInfoExitNHours;

    // Has to differ from the ID of the 22-hour reminder: both go into one list, and a repeat makes
    // the scheduler's constructor throw.
    int ID() const override { return 0; }
    std::string Title() const override { return "🔍 Somebody has lost something again!"; }
    std::string Body() const override { return "🤔 Can you find all these objects?"; }
    std::chrono::hours Hours() const override { return 4h; }
};

class NotificationInfoExit22 final : public NotificationInfoExitNHours
{
public:
    using NotificationInfoExitNHours::NotificationInfoExitNHours;

    int ID() const override { return 1; }
    std::string Title() const override { return "😎 It’s time to relax!"; }
    std::string Body() const override { return "😲 You just need to find and tap! 😲"; }
    std::chrono::hours Hours() const override { return 22h; }
};

/// Shows how a daily reminder is written. The game does not send it.
class ExampleNotification final : public NotificationInfo
{
public:
    explicit ExampleNotification(const IClock& clock) : _clock{clock} {}

    // The same ID as the 4-hour reminder, so the two cannot go into one list.
    int ID() const override { return 0; }
    std::string Title() const override { return "Message Daily"; }
    std::string Body() const override { return "Some Text body"; }
    bool Repeats() const override { return true; }
    std::optional<std::chrono::seconds> RepeatIntervalAndroidOnly() const override { return 24h; }
    bool MustBeSent() const override { return true; }

    LocalTime GetNextPushTime() const override
    {
        // Cuts the local time to midnight, then adds a day and 10 hours. At 15:20 on the 3rd this
        // gives 10:00 on the 4th, and at 08:00 on the 3rd it is still the 4th, not the same
        // morning.
        return std::chrono::floor<std::chrono::days>(_clock.ToLocal(_clock.Now())) + std::chrono::days{1} + 10h;
    }

private:
    const IClock& _clock;
};
}
