#pragma once

#include "data/import/IGoogleSheetObjectCreateStrategy.h"

namespace Vasker::Data
{
/// On a class: the strategy with which an import makes its objects.
class ObjectCreateStrategyAttribute
{
public:
    /// Throws InvalidCast unless that class is registered and is a create strategy.
    explicit ObjectCreateStrategyAttribute(const std::type_info& strategyType);

    const std::type_info& StrategyType() const { return *_strategyType; }

    /// A new one each time.
    std::shared_ptr<IGoogleSheetObjectCreateStrategy<>> CreateStrategy() const;

private:
    const std::type_info* _strategyType;
};
}
