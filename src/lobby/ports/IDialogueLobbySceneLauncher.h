#pragma once

#include "engine/async/Task.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class IDialogueLobbySceneLauncher
{
public:
    virtual ~IDialogueLobbySceneLauncher() = default;

    /// Completes when the dialogue that is due has closed; at once if there is none.
    virtual Task<> TryPlay() = 0;
};
}
