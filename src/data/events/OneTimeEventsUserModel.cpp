/*
 * Keeps the IDs of completed events in a list that is also their JSON form.
 */
#include "data/events/OneTimeEventsUserModel.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
bool OneTimeEventsUserModel::IsCompleted(std::string_view eventId) const
{
    return std::ranges::find(_completedEvents, eventId) != _completedEvents.end();
}

bool OneTimeEventsUserModel::MarkCompleted(std::string_view eventId)
{
    // Checking first keeps a second mark from adding a duplicate, and the false tells the caller
    // that there is nothing new to save.
    if (IsCompleted(eventId))
        return false;
    _completedEvents.emplace_back(eventId);
    return true;
}

void OneTimeEventsUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("CompletedEvents", _completedEvents);
}
}
