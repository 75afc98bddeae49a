/*
 * Binds the reward services to the interfaces through which features use them.
 */
#include "data/rewards/RewardsInstaller.h"

#include "data/rewards/RewardMetadataProvider.h"
#include "data/rewards/RewardReceiver.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
void RewardsInstaller::InstallBindings(Container& container)
{
    // Eager, because the constructor seeds the starting balances even if nothing asks for a
    // receiver.
    container.Bind<RewardReceiver, IRewardReceiver>().Eager();
    container.Bind<RewardMetadataProvider, IRewardMetadataProvider>();
}
}
