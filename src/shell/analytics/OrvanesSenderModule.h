/*
 * Declares the sender that AnalyticsMessagesReceiver hands each marked message to. It keeps no
 * record of earlier messages, so a message sent twice is reported twice.
 */
#pragma once

#include "lobby/ports/Tutorials.h"
#include "shell/analytics/AnalyticsMessagesReceiver.h"
#include "shell/analytics/MissionEventArgsFactory.h"

namespace Vasker::Shell
{
/// Reports to the publisher: episodes as missions, lessons as their steps, and boosters as power-ups.
class OrvanesSenderModule final : public IAnalyticsSenderModule
{
public:
    // Both are kept by reference and must outlive the sender.
    OrvanesSenderModule(IAnalytics& analytics, const MissionEventArgsFactory& missions)
        : _analytics{analytics}, _missions{missions}
    {
    }

    void TrySendEvent(const IAnalyticsEventMessage& analyticsEventMessage) override;

private:
    MissionArguments MissionOf(const IEpisodeProgressionMessage& message) const;
    // Sends nothing when the mission is absent. The step count is 0 for a lesson begun and 1 for
    // one passed.
    void SendLessonStep(const std::optional<MissionArguments>& mission, TutorialType type, int stepCount);
    void SendPowerUp(const MessageBoosterApplied& message);

    IAnalytics& _analytics;
    const MissionEventArgsFactory& _missions;
};
}
