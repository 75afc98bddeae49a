#pragma once

#include "data/seasons/SeasonCollection.h"
#include "engine/base/TypeName.h"

namespace Vasker::Data
{
/// One game mode's seasons for code that serves every mode. Giving it a season of another is an InvalidCast.
template <std::derived_from<ISeasonData> T>
class SeasonsCollectionWrapper final : public ISeasonsCollection<ISeasonData>
{
public:
    /// `collection` must outlive it.
    explicit SeasonsCollectionWrapper(const ISeasonsCollection<T>& collection)
        : _collection{collection}, _dataList{collection.DataList().begin(), collection.DataList().end()}
    {
    }

    const SheetRows<ISeasonData>& DataById() const override
    {
        // Only when the table has other contents, because an earlier caller may still be walking the map.
        if (!IsMapCurrent())
        {
            _dataById.clear();
            for (const auto& [id, row] : _collection.DataById())
                _dataById.try_emplace(id, row);
        }
        return _dataById;
    }

    const std::vector<SheetRow<ISeasonData>>& DataList() const override { return _dataList; }

    using ISeasonsCollection<ISeasonData>::IndexOf;

    int IndexOf(const ISeasonData& item) const override
    {
        const auto* row = dynamic_cast<const T*>(&item);
        if (!row)
            throw InvalidCast{"The season '" + item.ID() + "' is not a " + TypeName<T>() + "."};
        return _collection.IndexOf(*row);
    }

private:
    bool IsMapCurrent() const
    {
        return std::ranges::equal(_dataById, _collection.DataById(), [](const auto& own, const auto& wrapped) {
            return own.first == wrapped.first && own.second == wrapped.second;
        });
    }

    const ISeasonsCollection<T>& _collection;
    std::vector<SheetRow<ISeasonData>> _dataList;
    mutable SheetRows<ISeasonData> _dataById;
};

inline namespace SeasonsCollectionExtensions
{
template <class T>
std::unique_ptr<ISeasonsCollection<ISeasonData>> ConvertToISeasonData(const ISeasonsCollection<T>& collection)
{
    return std::make_unique<SeasonsCollectionWrapper<T>>(collection);
}
}
}
