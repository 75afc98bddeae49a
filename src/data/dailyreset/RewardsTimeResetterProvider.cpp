#include "data/dailyreset/RewardsTimeResetterProvider.h"

#include "engine/base/Log.h"

namespace Vasker::Data
{
void RewardsTimeResetterProvider::ResetAll()
{
    // By index, because a resetter may clear the list.
    for (std::size_t index = 0; index < _resetters.size(); ++index)
        LogFailureOf([&] { _resetters[index]->OnRewardsTimerReset(); });
}
}
