#pragma once

#include "core/messages/MessageReceiver.h"
#include "episode/model/EpisodeMessages.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// Reports to one analytics service.
class IAnalyticsSenderModule
{
public:
    virtual ~IAnalyticsSenderModule() = default;

    /// Sends nothing for a message that its service has no event for.
    virtual void TrySendEvent(const IAnalyticsEventMessage& analyticsEventMessage) = 0;
};

/// No feature reports anything itself: it marks its message, and this hands it to every sender.
class AnalyticsMessagesReceiver final : public MessageReceiver<IAnalyticsEventMessage>
{
public:
    AnalyticsMessagesReceiver(IMessageBrokerService& broker, std::vector<IAnalyticsSenderModule*> senders)
        : MessageReceiver{broker}, _senders{std::move(senders)}
    {
    }

private:
    void OnReceive(const IAnalyticsEventMessage& message) override
    {
        for (IAnalyticsSenderModule* sender : _senders)
            sender->TrySendEvent(message);
    }

    std::vector<IAnalyticsSenderModule*> _senders;
};
}
