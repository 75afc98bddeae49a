#pragma once

#include "engine/device/Clock.h"
#include "shell/Prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vasker::Shell
{
/// One reminder.
class NotificationInfo
{
public:
    virtual ~NotificationInfo() = default;

    /// No two may share one: a reminder takes the place of whatever is scheduled under it.
    virtual int ID() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual bool Repeats() const = 0;

    /// Counts only if it repeats.
    virtual std::optional<std::chrono::seconds> RepeatIntervalAndroidOnly() const = 0;
    virtual bool MustBeSent() const = 0;
    virtual LocalTime GetNextPushTime() const = 0;
};

using NotificationList = std::vector<std::shared_ptr<const NotificationInfo>>;
}
