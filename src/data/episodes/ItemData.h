#pragma once

#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
/// A kind of item to search for. Its ID is the one that episode templates use.
class IItemData : public virtual ISheetDataID
{
public:
    virtual const std::string& ItemName() const = 0;
};

class ItemData final : public SheetData, public IItemData
{
public:
    const std::string& ItemName() const override { return _itemName; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _itemName;
};
}
