/*
 * Passes episode messages on to the goals panel. A start creates the goals from the model's
 * progresses and then sets up the episode; a progress update goes to the handler that scrolls and
 * counts.
 */
#pragma once

#include "core/messages/MessageReceiver.h"
#include "episode/goals/GoalProgressHandler.h"
#include "episode/goals/GoalsUIController.h"
#include "episode/model/EpisodeMessages.h"

namespace Vasker::Episode
{
/// Keeps the goals panel in step with the episode.
class GoalsEntryPoint final : public MessageReceiver<MessageEpisodeStarted, MessageItemProgressUpdated>
{
public:
    // Neither reference is owned, so both objects must outlive this receiver.
    GoalsEntryPoint(IMessageBrokerService& broker, IGoalsUIController& goals, IGoalProgressHandler& progress)
        : MessageReceiver{broker}, _goals{goals}, _progress{progress}
    {
    }

private:
    void OnReceive(const MessageEpisodeStarted& message) override
    {
        _goals.CreateGoals(message.EpisodeModel()->Progresses());
        _goals.SetupEpisode(*message.EpisodeModel());
    }

    void OnReceive(const MessageItemProgressUpdated& message) override
    {
        _progress.HandleProgressUpdate(*message.ItemModel);
    }

    IGoalsUIController& _goals;
    IGoalProgressHandler& _progress;
};
}
