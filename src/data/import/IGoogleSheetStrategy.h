#pragma once

#include "data/sheets/KnownType.h"

namespace Vasker::Data
{
/// One way for an import to turn cells into values. A class joins from its own source file:
///
///     const auto Registration = ImportStrategyType::For<DateConverter>("Calendar.DateConverter", "Vasker.Data");
///
/// Only an instance tells which kind a class is, so constructing one must be cheap and do nothing else.
class IGoogleSheetStrategy
{
public:
    virtual ~IGoogleSheetStrategy() = default;

    /// The lowest is tried first.
    virtual int Priority() const = 0;
};

using ImportStrategyType = StrategyType<IGoogleSheetStrategy>;

/// Null unless the class is registered as a strategy and is a T.
template <std::derived_from<IGoogleSheetStrategy> T>
std::shared_ptr<T> TryCreateStrategy(const KnownType* type)
{
    const auto* strategy = dynamic_cast<const ImportStrategyType*>(type);
    return strategy ? std::dynamic_pointer_cast<T>(strategy->Create()) : nullptr;
}
}
