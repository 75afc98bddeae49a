/*
 * Binds the goals panel's classes and, through a separate installer, those of the item name
 * bubbles.
 */
#include "episode/goals/GoalsInstaller.h"

#include "engine/di/Container.h"
#include "episode/goals/GoalsEntryPoint.h"
#include "episode/goals/ItemNameBubbleGoalsClickedSpawnService.h"
#include "episode/goals/ItemNameFieldSpawnService.h"

namespace Vasker::Episode
{
void GoalsInstaller::InstallBindings(Container& container)
{
    container.Bind<GoalsEntryPoint>();
    // Bound under two interfaces, so code that just looks up goals need not depend on the
    // controller's.
    container.Bind<GoalsUIController, IGoalsUIController, IGoalProvider>();
    container.Bind<GoalProgressHandler, IGoalProgressHandler>();
    container.Bind<GoalViewBinder>();
}

void ItemNameBubblesInstaller::InstallBindings(Container& container)
{
    container.Bind<ItemNameBubbleViewPool>();
    container.Bind<ItemNameBubbleViewFactory>();
    // The two spawn services are eager, unlike the pool and factory above.
    container.Bind<ItemNameFieldSpawnService>().Eager();
    container.Bind<ItemNameBubbleGoalsClickedSpawnService>().Eager();
}
}
