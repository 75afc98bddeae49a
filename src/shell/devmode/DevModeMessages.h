/*
 * Defines the messages about the developer's window. Each is a placement and an analytics event at
 * once.
 */
#pragma once

#include "episode/model/EpisodeMessages.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/* Lets a receiver name these messages as a group, apart from other placements. */
class IMessageDevMode : public MessageInterface<IMessageDevMode, IMessagePlacement>
{
};

class MessageSwitchToDevOpened final : public Implements<IMessageDevMode, IAnalyticsEventMessage>
{
public:
    std::string_view Placement() const override { return "dev_window_opened"; }
};

class MessageDevModeApplied final : public Implements<IMessageDevMode, IAnalyticsEventMessage>
{
public:
    std::string_view Placement() const override { return "dev_mode_applied"; }
};
}
