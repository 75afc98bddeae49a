#pragma once

#include "data/import/CellType.h"
#include "data/import/GoogleSheetsStrategiesProvider.h"
#include "data/import/IGoogleSheetsObjectConvertStrategy.h"

namespace Vasker::Data
{
class IObjectConvertStrategyProvider
{
public:
    virtual ~IObjectConvertStrategyProvider() = default;

    /// Nothing for an empty cell, and for one that no converter takes. What a converter throws goes to the caller.
    template <class T>
    std::optional<T> TryConvert(const Cell& value) const
    {
        std::any result = Convert(CellType::Of<T>(), value);
        if (!result.has_value())
            return std::nullopt;
        return std::make_optional(std::any_cast<T>(std::move(result)));
    }

private:
    virtual std::any Convert(const CellType& type, const Cell& value) const = 0;
};

/// Asks the registered converters in turn.
class ObjectConvertStrategyProvider final : public IObjectConvertStrategyProvider
{
private:
    std::any Convert(const CellType& type, const Cell& value) const override;

    GoogleSheetsStrategiesProvider<IGoogleSheetsObjectConvertStrategy> _converters;
};
}
