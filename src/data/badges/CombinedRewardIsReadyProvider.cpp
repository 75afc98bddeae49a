/*
 * Merges the flags of several features into one property, which is worked out anew from the latest
 * value of each whenever one of them changes.
 */
#include "data/badges/CombinedRewardIsReadyProvider.h"

#include "engine/reactive/Combine.h"

namespace Vasker::Data
{
namespace
{
Observable<bool> IsAnyReady(const std::vector<const IFeatureRewardIsReadyProvider*>& features)
{
    std::vector<Observable<bool>> flags;
    for (const IFeatureRewardIsReadyProvider* feature : features)
        flags.push_back(feature->IsAnyRewardReadyToClaim());

    return CombineLatest(std::move(flags)).Select([](const std::vector<bool>& areReady) {
        return std::ranges::any_of(areReady, std::identity{});
    });
}
}

// _scope is declared before _isAnyReady, so it already exists when ToProperty is given it.
CombinedRewardIsReadyProvider::CombinedRewardIsReadyProvider(
    const std::vector<const IFeatureRewardIsReadyProvider*>& features)
    : _isAnyReady{ToProperty(IsAnyReady(features), _scope)}
{
}
}
