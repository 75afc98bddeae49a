#pragma once

#include "data/sheets/SheetData.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// Each name is also a trigger of the characters' animators.
enum class Emotion
{
    Neutral = 1,
    Happy = 2,
    Sad = 3,
    Astonishment = 4,
    Crying = 5
};

/// One line of a dialogue. Its ID also names its voice clip, if it has one.
class PhraseData final : public SheetData
{
public:
    const std::string& DialogueID() const { return _dialogueID; }
    const std::string& CharacterID() const { return _characterID; }

    /// Rich text, or a collection item as a reward's JSON.
    const std::string& Text() const { return _text; }
    Lobby::Emotion Emotion() const { return _emotion; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _dialogueID;
    std::string _characterID;
    std::string _text;
    Lobby::Emotion _emotion = Emotion::Neutral;
};
}
