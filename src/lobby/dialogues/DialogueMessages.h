#pragma once

#include "core/extensions/RandomUtilsExtensions.h"
#include "core/messages/MessagePlacement.h"
#include "lobby/Prelude.h"
#include "lobby/dialogues/PhrasesDefaultList.h"

namespace Vasker::Lobby
{
/// A phrase has come up, or the player has moved on from it. Its placement is one of the default voices.
class MessagePhrase final : public IMessagePlacement
{
public:
    MessagePhrase(bool isStopped, Random& random)
        : IsStopped{isStopped}, _placement{*GetRandomElement(PhrasesDefaultList::TempPhrases, random)}
    {
    }

    std::string_view Placement() const override { return _placement; }

    const bool IsStopped;

private:
    std::string_view _placement;
};

/// The chat has closed.
struct MessageDialogueFinished final : IMessage
{
};
}
