/*
 * Adds row lookups by key to any sheet provider, with a choice between null and an exception for a
 * missing row.
 */
#pragma once

#include "core/errors/Errors.h"
#include "data/sheets/ISheetDataProvider.h"
#include "engine/base/TypeName.h"

namespace Vasker::Data
{
// Inline, so callers can use these functions as if they stood directly in Vasker::Data.
inline namespace SheetDataProviderExtensions
{
template <class T>
bool ContainsKey(const ISheetDataProvider<T>& provider, const std::string& key)
{
    return provider.SheetData().contains(key);
}

/// Null when there is no such row.
template <class T>
SheetRow<T> TryGetValue(const ISheetDataProvider<T>& provider, const std::string& key)
{
    const SheetRows<T>& rows = provider.SheetData();
    const auto found = rows.find(key);
    return found != rows.end() ? found->second : nullptr;
}

/// Throws KeyNotFound when there is no such row.
template <class T>
SheetRow<T> GetValue(const ISheetDataProvider<T>& provider, const std::string& key)
{
    // A key stored with a null row also ends in the throw, although ContainsKey finds it.
    if (SheetRow<T> row = TryGetValue(provider, key))
        return row;
    throw KeyNotFound{"The table " + TypeName<T>() + " has no row '" + key + "'."};
}
}
}
