#pragma once

#include "data/sheets/SheetData.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vasker::Data
{
/// A row is never null, and stays as it is for whoever keeps it, even when its table gets other contents.
template <class T>
using SheetRow = std::shared_ptr<const T>;

/// By row ID, in the order of the table's file.
template <class T>
using SheetRows = OrderedMap<std::string, SheetRow<T>>;

/// The table's file is missing or damaged, or the profile does not list it. The text names the table.
class SheetNotLoaded final : public std::runtime_error
{
public:
    explicit SheetNotLoaded(const std::type_info& sheetDataType,
                            std::string_view cause = "its file is missing or damaged.");
};

/// How a service reads a table. A lazy table is loaded by its first read, and every read throws SheetNotLoaded for as
/// long as that fails.
template <class T>
class ISheetDataProvider
{
public:
    virtual ~ISheetDataProvider() = default;

    virtual const SheetRows<T>& SheetData() const = 0;

    /// The same rows as a list, in the order of the table's file. New code reads SheetData.
    virtual const std::vector<SheetRow<T>>& Data() const = 0;

    virtual const std::type_info& SheetDataType() const = 0;
};

/// The same for a table that is a single object.
template <class T>
class ISheetConfigProvider
{
public:
    virtual ~ISheetConfigProvider() = default;

    virtual std::shared_ptr<const T> Config() const = 0;
    virtual const std::type_info& SheetDataType() const = 0;
};
}
