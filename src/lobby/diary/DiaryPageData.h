#pragma once

#include "data/sheets/SheetData.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// What Alice writes about a chapter as it starts, and once its story has ended. Both are rich text.
class DiaryPageData final : public SheetData
{
public:
    const std::string& SeasonID() const { return _seasonID; }
    const std::string& Start() const { return _start; }
    const std::string& End() const { return _end; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _seasonID;
    std::string _start;
    std::string _end;
};
}
