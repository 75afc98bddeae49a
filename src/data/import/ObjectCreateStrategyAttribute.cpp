#include "data/import/ObjectCreateStrategyAttribute.h"

#include "core/errors/Errors.h"
#include "engine/base/TypeName.h"

namespace Vasker::Data
{
ObjectCreateStrategyAttribute::ObjectCreateStrategyAttribute(const std::type_info& strategyType)
    : _strategyType{&strategyType}
{
    // A wrong class fails here, where it is named, and not at the first row.
    CreateStrategy();
}

std::shared_ptr<IGoogleSheetObjectCreateStrategy<>> ObjectCreateStrategyAttribute::CreateStrategy() const
{
    if (auto strategy = TryCreateStrategy<IGoogleSheetObjectCreateStrategy<>>(KnownType::Of(*_strategyType)))
        return strategy;
    throw InvalidCast{TypeName(*_strategyType) + " is not a IGoogleSheetObjectCreateStrategy"};
}
}
