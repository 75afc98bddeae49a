#pragma once

#include "core/messages/MessageBroker.h"
#include "episode/goals/GoalViewModel.h"
#include "episode/goals/IGoalProvider.h"

namespace Vasker::Episode
{
/// Whatever it binds ends with the view.
class GoalViewBinder
{
public:
    explicit GoalViewBinder(IMessageBrokerService& broker) : _broker{broker} {}

    void Bind(const GoalTotalViewModel& viewModel, Label& label) const;
    void Bind(const GoalViewModel& viewModel, const Ref<IGoalViewItem>& slot) const;

    /// `textColor` is that of a count that is not complete.
    static void UpdateView(Progress progress, const IGoalViewItem& slot, Color textColor);
    static void Bounce(const IGoalViewItem& slot);

private:
    IMessageBrokerService& _broker;
};
}
