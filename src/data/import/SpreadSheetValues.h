#pragma once

#include "data/import/ObjectConvertStrategyProvider.h"

namespace Vasker::Data
{
/// The cells of one row as typed values. A key is looked up in lower case, so "Reward" finds the column "reward".
class ISpreadSheetValues
{
public:
    virtual ~ISpreadSheetValues() = default;

    virtual const RowCells& Cells() const = 0;
    virtual const IObjectConvertStrategyProvider& ObjectConvertStrategy() const = 0;

    /// Throws KeyNotFound when there is no such column, and InvalidCast when its cell does not convert.
    template <class T>
    T GetValue(std::string_view key) const
    {
        if (std::optional<T> value = TryGetValue<T>(key))
            return std::move(*value);
        FailToGet(key, typeid(T));
    }

    /// Nothing in either of those cases.
    template <class T>
    std::optional<T> TryGetValue(std::string_view key) const
    {
        const Cell* cell = Find(key);
        return cell ? ObjectConvertStrategy().TryConvert<T>(*cell) : std::nullopt;
    }

private:
    const Cell* Find(std::string_view key) const;
    [[noreturn]] void FailToGet(std::string_view key, const std::type_info& type) const;
};

class SpreadSheetValues final : public ISpreadSheetValues
{
public:
    SpreadSheetValues(RowCells cells, const IObjectConvertStrategyProvider& objectConvertStrategy)
        : _cells{std::move(cells)}, _objectConvertStrategy{objectConvertStrategy}
    {
    }

    const RowCells& Cells() const override { return _cells; }
    const IObjectConvertStrategyProvider& ObjectConvertStrategy() const override { return _objectConvertStrategy; }

private:
    RowCells _cells;
    const IObjectConvertStrategyProvider& _objectConvertStrategy;
};
}
