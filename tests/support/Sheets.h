#pragma once

#include "data/sheets/SpreadSheetDataContainer.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
/// A table of the rows in `rows`, which is what a file has under "sheetData": `{"kite": {"ID": "kite"}}`.
template <class T>
std::shared_ptr<SpreadSheetDataContainer<T>> SheetOf(std::string_view rows)
{
    const auto table = std::make_shared<SpreadSheetDataContainer<T>>();
    table->Read(Json{Json::Members{{"sheetData", Json::Parse(rows)}}});
    return table;
}

/// Binds such a table as the provider of T.
template <class T>
void BindSheet(Container& container, std::string_view rows)
{
    container.BindInstance<ISheetDataProvider<T>>(SheetOf<T>(rows));
}
}
