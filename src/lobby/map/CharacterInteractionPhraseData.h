/*
 * Defines one phrase row as a read-only interface and the sheet class behind it, whose private
 * strings are opened to loading through DeclareMembers.
 */
#pragma once

#include "data/sheets/SheetData.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// Something that a character on the map says when tapped.
class ICharacterInteractionPhraseData : public virtual ISheetDataID
{
public:
    // Compared for exact equality when phrases are picked, so upper and lower case matter.
    virtual const std::string& CharacterID() const = 0;

    /// Rich text.
    virtual const std::string& Text() const = 0;
};

class CharacterInteractionPhraseData final : public SheetData, public ICharacterInteractionPhraseData
{
public:
    // Refers into the row, so it is valid only while the row lives.
    const std::string& CharacterID() const override { return _characterID; }
    const std::string& Text() const override { return _text; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _characterID;
    std::string _text;
};
}
