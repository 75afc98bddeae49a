/*
 * Listens on the broker for one-time events and records their IDs in the user's data.
 */
#include "data/events/OneTimeEventsProvider.h"

namespace Vasker::Data
{
OneTimeEventsProvider::OneTimeEventsProvider(IUserDataProvider<OneTimeEventsUserModel>& events,
                                             ISaveTriggerProvider& saveTrigger, IMessageBrokerService& broker)
    : _events{events}, _saveTrigger{saveTrigger}, _broker{broker}
{
    // The callback captures this, so the subscription must not outlive the object; Dispose ends
    // it.
    _recording = broker.Receive<IOneTimeEvent>().Subscribe(
        [this](const IOneTimeEvent& oneTimeEvent) { SaveCompleted(oneTimeEvent.ID()); });
}

bool OneTimeEventsProvider::IsCompleted(std::string_view oneTimeEventId) const
{
    return _events.Data()->IsCompleted(oneTimeEventId);
}

void OneTimeEventsProvider::SaveCompleted(std::string_view oneTimeEventId)
{
    // A repeated ID changes nothing in the model, so it doesn't ask for a save.
    if (_events.Data()->MarkCompleted(oneTimeEventId))
        _saveTrigger.RequestSave();
}
}
