/*
 * Registers the services that present rewards, each concrete class under the interface its users
 * ask for, and then lets GiftInstaller add its own bindings to the same container.
 */
#include "windows/rewards/EffectsRewardsInstaller.h"

#include "windows/gift/GiftInstaller.h"
#include "windows/rewards/EffectsRewardsService.h"
#include "windows/rewards/UIRewardReceivingPresenter.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
void EffectsRewardsInstaller::InstallBindings(Container& container)
{
    // Of the bindings written out here, this one alone is marked Eager.
    container.Bind<EffectsRewardsService, IEffectsRewardsService>().Eager();
    container.Bind<EffectsReceiveRewardsParticlesDestination, IEffectsReceiveRewardsParticlesDestination>();
    container.Bind<RewardReceivingPresenterFactory, IRewardReceivingPresenterFactory>();
    container.Bind<EffectsRewardsParticlesFactory, IEffectsRewardsParticlesFactory>();
    container.Bind<EffectsRewardsParticlesService, IEffectsRewardsParticlesService>();
    container.Bind<RewardSpriteProvider, IRewardSpriteProvider>();
    GiftInstaller::InstallBindings(container);
}
}
