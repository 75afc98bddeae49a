/*
 * Finds an item's row directly in the sheet, without an index of its own.
 */
#include "data/episodes/ItemDataProvider.h"

#include "data/sheets/SheetDataProviderExtensions.h"

namespace Vasker::Data
{
SheetRow<IItemData> ItemDataProvider::TryGetItemDataByID(const std::string& itemID) const
{
    return TryGetValue(_sheet, itemID);
}
}
