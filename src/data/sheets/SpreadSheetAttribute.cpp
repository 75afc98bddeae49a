/*
 * Creates the strategy that a sheet range names for building its objects.
 */
#include "data/sheets/SpreadSheetAttribute.h"

#include "data/import/ObjectCreateStrategyAttribute.h"

#include <stdexcept>

namespace Vasker::Data
{
std::shared_ptr<IGoogleSheetObjectCreateStrategy<>> SpreadSheetAttribute::CreateStrategy() const
{
    // Has to come before the dereference below, which needs a strategy type.
    if (!HasObjectCreateStrategy())
        throw std::logic_error{"The range " + Range() + " names no create strategy"};
    return ObjectCreateStrategyAttribute{*ObjectCreateStrategyType}.CreateStrategy();
}
}
