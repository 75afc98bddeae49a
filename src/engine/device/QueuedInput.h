#pragma once

#include "engine/device/InputSource.h"

#include <vector>

namespace Vasker::Engine
{
/// An input source that hands out what was pushed into it. It reuses its storage, so a drag allocates nothing.
class QueuedInput : public IInputSource
{
public:
    std::optional<InputEvent> TakeEvent() final
    {
        if (_taken < _events.size())
            return std::move(_events[_taken++]);
        _events.clear();
        _taken = 0;
        return std::nullopt;
    }

protected:
    void Push(InputEvent event) { _events.push_back(std::move(event)); }

private:
    std::vector<InputEvent> _events;
    std::size_t _taken = 0;
};
}
