#pragma once

#include "core/extensions/ColorExtensions.h"
#include "data/sheets/SheetData.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// How a character's bubbles look. The row's ID is the character's.
class CharacterSheetData final : public SheetData
{
public:
    const std::string& Name() const { return _name; }
    const std::string& ChatColorText() const { return _chatColorText; }
    Color ChatColor() const { return ParseHtmlStringToColor(_chatColorText); }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _name;
    std::string _chatColorText;
};
}
