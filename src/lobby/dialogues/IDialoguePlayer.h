#pragma once

#include "engine/async/Task.h"
#include "lobby/dialogues/DialogueData.h"

namespace Vasker::Lobby
{
class IDialoguePlayer
{
public:
    virtual ~IDialoguePlayer() = default;

    /// One after another. Completes when the player has read or skipped them, and is cancelled when anything else
    /// takes them away: the end of the scene, or another play.
    virtual Task<> Play(std::vector<SharedDialogueData> dialogueDatas) = 0;

    Task<> Play(SharedDialogueData dialogueData) { return Play(std::vector{std::move(dialogueData)}); }
};
}
