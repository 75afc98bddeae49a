/*
 * Puts a lookup by item ID in front of the item sheet, so that callers depend on a small interface
 * and not on the sheet.
 */
#pragma once

#include "data/episodes/ItemData.h"
#include "data/sheets/ISheetDataProvider.h"

namespace Vasker::Data
{
class IItemDataProvider
{
public:
    virtual ~IItemDataProvider() = default;

    /// Null for an item without a row.
    virtual SheetRow<IItemData> TryGetItemDataByID(const std::string& itemID) const = 0;
};

class ItemDataProvider final : public IItemDataProvider
{
public:
    explicit ItemDataProvider(const ISheetDataProvider<ItemData>& sheet) : _sheet{sheet} {}

    SheetRow<IItemData> TryGetItemDataByID(const std::string& itemID) const override;

private:
    // Not owned, so it has to outlive this object.
    const ISheetDataProvider<ItemData>& _sheet;
};
}
