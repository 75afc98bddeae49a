/*
 * Remembers which one-time events have happened and answers by ID. Complete does no recording
 * itself: it publishes the event, and the provider's own subscription receives it and saves the
 * ID. An event published straight to the broker is therefore recorded as well. Once Dispose has
 * ended that subscription, only a direct call of SaveCompleted still records.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "data/events/OneTimeEventsUserModel.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"

namespace Vasker::Data
{
/// A message about something that must not happen twice. Publishing it records its ID in the saved document.
class IOneTimeEvent : public MessageInterface<IOneTimeEvent, IMessage>
{
public:
    // This text is what gets stored and compared. Two events with the same ID count as one, and a
    // changed ID makes a past event look new.
    virtual std::string ID() const = 0;
};

class IOneTimeEventsProvider
{
public:
    virtual ~IOneTimeEventsProvider() = default;

    /// Publishes it, also when it has happened before.
    template <std::derived_from<IOneTimeEvent> T>
    void Complete(const T& oneTimeEvent)
    {
        Broker().Publish(oneTimeEvent);
    }

    bool IsCompleted(const IOneTimeEvent& oneTimeEvent) const { return IsCompleted(oneTimeEvent.ID()); }
    virtual bool IsCompleted(std::string_view oneTimeEventId) const = 0;

    /// Records the ID without a message.
    virtual void SaveCompleted(std::string_view oneTimeEventId) = 0;

protected:
    virtual IMessageBrokerService& Broker() = 0;
};

class OneTimeEventsProvider final : public IOneTimeEventsProvider, public IDisposable
{
public:
    OneTimeEventsProvider(IUserDataProvider<OneTimeEventsUserModel>& events, ISaveTriggerProvider& saveTrigger,
                          IMessageBrokerService& broker);

    using IOneTimeEventsProvider::IsCompleted;
    bool IsCompleted(std::string_view oneTimeEventId) const override;
    void SaveCompleted(std::string_view oneTimeEventId) override;
    void Dispose() override { _recording.Dispose(); }

private:
    IMessageBrokerService& Broker() override { return _broker; }

    IUserDataProvider<OneTimeEventsUserModel>& _events;
    ISaveTriggerProvider& _saveTrigger;
    IMessageBrokerService& _broker;
    Subscription _recording;
};
}
