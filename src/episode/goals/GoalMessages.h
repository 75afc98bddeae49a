#pragma once

#include "core/messages/Message.h"
#include "episode/goals/IGoalProvider.h"

namespace Vasker::Episode
{
struct MessageGoalClicked final : IMessage
{
    /// The slot's background.
    Ref<Vasker::Engine::RectTransform> RectTransform;
    std::string ItemId;
    Ref<IGoalViewItem> GoalViewItem;
};

/// The panel goes at the end of this frame, to make way for the next episode's.
struct MessageGoalsContainerDestroyed final : IMessage
{
};
}
