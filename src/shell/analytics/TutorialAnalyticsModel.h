#pragma once

#include "shell/Prelude.h"

#include <string>

namespace Vasker::Shell
{
/// Marks what is sent along with an event.
struct IAnalyticsModel
{
};

/// Its members are named as the publisher's reports show them.
struct TutorialAnalyticsModel final : IAnalyticsModel
{
    /// As indented JSON.
    std::string ToString() const;

    std::string tutorial_name;

    /// 0 when the lesson starts, 1 when it is passed.
    int step_count = 0;
};
}
