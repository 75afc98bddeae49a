#pragma once

#include "data/sheets/SpreadSheetsProvider.h"

namespace Vasker::Data
{
/// A member that names a row of T's table. `SheetDataReference<>` is the ID alone.
template <class T = void>
class SheetDataReference;

/// The same for several rows.
template <class T = void>
class SheetDataReferences;

template <>
class SheetDataReference<void>
{
public:
    const std::string& ID() const { return _id; }
    void Setup(std::string id) { _id = std::move(id); }

    void DeclareMembers(JsonMembers& members);

private:
    std::string _id;
};

template <>
class SheetDataReferences<void>
{
public:
    const std::vector<std::string>& IDs() const { return _ids; }
    void Setup(std::vector<std::string> ids) { _ids = std::move(ids); }

    void DeclareMembers(JsonMembers& members);

private:
    std::vector<std::string> _ids;
};

template <class T>
class SheetDataReference : public SheetDataReference<>
{
public:
    /// Looked up each time, in the tables that were loaded last.
    SheetRow<T> Data() const
        requires std::derived_from<T, ISheetDataID>
    {
        return SpreadSheetsProvider::GetValue<T>(ID());
    }
};

template <class T>
class SheetDataReferences : public SheetDataReferences<>
{
public:
    /// A range of rows of the tables that were loaded last, which it must not outlive.
    auto Data() const
        requires std::derived_from<T, ISheetDataID>
    {
        return SpreadSheetsProvider::GetValues<T>(IDs());
    }
};
}
