#pragma once

#include "core/errors/Errors.h"
#include "data/sheets/ISheetDataProvider.h"

#include <algorithm>

namespace Vasker::Data
{
/// The rows of a table with their positions and neighbours. T is an ISheetDataOrdered.
template <class T>
class IOrderedSheetDataCollection
{
public:
    virtual ~IOrderedSheetDataCollection() = default;

    /// The table as it is now.
    virtual const SheetRows<T>& DataById() const = 0;

    /// The table as it was when the collection was built. A row's Index is its position here.
    virtual const std::vector<SheetRow<T>>& DataList() const = 0;

    /// The position of that very object, or -1.
    virtual int IndexOf(const T& item) const = 0;

    /// The position of the first row with that ID, or -1.
    int IndexOf(std::string_view id) const
    {
        return IndexWhere([id](const SheetRow<T>& row) { return row->ID() == id; });
    }

    SheetRow<T> GetById(const std::string& id) const
    {
        const SheetRows<T>& rows = DataById();
        const auto found = rows.find(id);
        if (found == rows.end())
            throw KeyNotFound{"Data item with ID '" + id + "' was not found."};
        return found->second;
    }

    SheetRow<T> GetByIndex(int index) const
    {
        if (!IsPosition(index))
            throw ArgumentOutOfRange{"index", "Index is out of range."};
        return DataList()[index];
    }

    // What is not in the collection has no neighbours.

    bool HasPrevious(int currentIndex) const { return IsPosition(currentIndex) && IsPosition(currentIndex - 1); }
    bool HasPrevious(const T& current) const { return HasPrevious(IndexOf(current)); }
    bool HasNext(int currentIndex) const { return IsPosition(currentIndex) && IsPosition(currentIndex + 1); }
    bool HasNext(const T& current) const { return HasNext(IndexOf(current)); }

    // These give null where there is none.

    SheetRow<T> TryGetPrevious(int currentIndex) const
    {
        return HasPrevious(currentIndex) ? GetByIndex(currentIndex - 1) : nullptr;
    }

    SheetRow<T> TryGetNext(int currentIndex) const
    {
        return HasNext(currentIndex) ? GetByIndex(currentIndex + 1) : nullptr;
    }

    SheetRow<T> TryGetPrevious(const T& current) const { return TryGetPrevious(IndexOf(current)); }
    SheetRow<T> TryGetNext(const T& current) const { return TryGetNext(IndexOf(current)); }

protected:
    template <class Predicate>
    int IndexWhere(Predicate isWanted) const
    {
        const std::vector<SheetRow<T>>& rows = DataList();
        const auto found = std::ranges::find_if(rows, isWanted);
        return found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
    }

private:
    bool IsPosition(int index) const { return index >= 0 && index < std::ssize(DataList()); }
};

template <class T>
class OrderedSheetDataCollection : public virtual IOrderedSheetDataCollection<T>
{
public:
    /// Reads the table, and gives each row its Index.
    explicit OrderedSheetDataCollection(const ISheetDataProvider<T>& dataProvider) : _dataById{dataProvider.SheetData()}
    {
        for (const auto& [id, row] : _dataById)
        {
            row->ISheetDataOrdered::_index = static_cast<int>(_dataList.size());
            _dataList.push_back(row);
        }
    }

    const SheetRows<T>& DataById() const override { return _dataById; }
    const std::vector<SheetRow<T>>& DataList() const override { return _dataList; }

    using IOrderedSheetDataCollection<T>::IndexOf;

    int IndexOf(const T& item) const override
    {
        return this->IndexWhere([&item](const SheetRow<T>& row) { return row.get() == &item; });
    }

private:
    const SheetRows<T>& _dataById;
    std::vector<SheetRow<T>> _dataList;
};
}
