#pragma once

#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class IDiaryContentFactory
{
public:
    virtual ~IDiaryContentFactory() = default;

    /// Builds the book from the progress as it is now, and never refreshes it. `parent` must be active, because the
    /// progress bars measure themselves as they wake.
    virtual void Create(Node& parent) = 0;
};
}
