#pragma once

#include "data/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
class OneTimeEventsUserModel
{
public:
    /// In the order they were recorded.
    const std::vector<std::string>& CompletedEvents() const { return _completedEvents; }
    bool IsCompleted(std::string_view eventId) const;

    /// False when it was recorded already.
    bool MarkCompleted(std::string_view eventId);

    void DeclareMembers(JsonMembers& members);

private:
    std::vector<std::string> _completedEvents;
};
}
