/*
 * Combines fake per-panel readiness flags through a real tab provider and a real panel provider,
 * all bound in one container. The fixture binds both providers up front, and a test then adds the
 * features it wants before it resolves the tab or the panel. AddFeature returns a reference to the
 * fake's flag, by which the test drives the combined flags.
 */
#include "data/badges/CombinedRewardIsReadyProvider.h"
#include "engine/di/Container.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using Tasks = LobbyTabFeatureTasks;
using DailyPanel = PanelFeatureRewardIsReadyProvider<Tasks, DailyTasksFeature>;

template <class Panel>
struct Feature final : ISingleFeatureRewardIsReadyProvider<Tasks, Panel>
{
    ReadOnlyReactiveProperty<bool> IsAnyRewardReadyToClaim() const override { return IsReady; }

    ReactiveProperty<bool> IsReady;
};

class TasksTab final : public TabRewardIsReadyProvider<Tasks>
{
public:
    explicit TasksTab(std::vector<ISingleFeatureRewardIsReadyProvider<Tasks>*> features)
        : TabRewardIsReadyProvider{features}
    {
    }
};

class RewardIsReadyProviderTest : public testing::Test
{
protected:
    RewardIsReadyProviderTest()
    {
        Services.Bind<TasksTab, ITabFeatureRewardIsReadyProvider<>, ITabFeatureRewardIsReadyProvider<Tasks>>();
        Services.Bind<DailyPanel, IPanelFeatureRewardIsReadyProvider<Tasks, DailyTasksFeature>>();
    }

    template <class Panel>
    ReactiveProperty<bool>& AddFeature()
    {
        // The first interface is the one TasksTab collects in its vector; the second names the one
        // panel the feature belongs to.
        Services.Bind<Feature<Panel>, ISingleFeatureRewardIsReadyProvider<Tasks>,
                      ISingleFeatureRewardIsReadyProvider<Tasks, Panel>>();
        return Services.Resolve<Feature<Panel>>().IsReady;
    }

    auto Tab() { return Services.Resolve<ITabFeatureRewardIsReadyProvider<>>().IsAnyRewardReadyToClaim(); }
    auto Panel() { return Services.Resolve<DailyPanel>().IsAnyRewardReadyToClaim(); }

    Container Services;
};

TEST_F(RewardIsReadyProviderTest, PlaceIsReadyWhileAnyOfItsOwnFeaturesIs)
{
    ReactiveProperty<bool>& daily = AddFeature<DailyTasksFeature>();
    ReactiveProperty<bool>& weekly = AddFeature<WeeklyTasksFeature>();
    weekly.Set(true);
    std::vector<bool> tabFlags;
    const Subscription watching = Tab().Subscribe([&](bool isReady) { tabFlags.push_back(isReady); });
    // The weekly flag is already true, so a panel that looked beyond its own feature would fail
    // here.
    EXPECT_FALSE(Panel().Value());

    // Daily goes up before weekly goes down, so the tab stays true throughout and its subscriber
    // hears nothing new.
    daily.Set(true);
    weekly.Set(false);
    EXPECT_TRUE(Panel().Value());
    EXPECT_THAT(tabFlags, testing::ElementsAre(true));

    daily.Set(false);
    EXPECT_THAT(tabFlags, testing::ElementsAre(true, false));

    // After disposal the flags can still be read, but a source that turns true no longer reaches
    // them.
    Services.Dispose();
    daily.Set(true);
    EXPECT_FALSE(Tab().Value());
    EXPECT_FALSE(Panel().Value());
}

TEST_F(RewardIsReadyProviderTest, PlaceWithoutFeaturesIsNotReady)
{
    EXPECT_FALSE(Tab().Value());
    EXPECT_FALSE(Panel().Value());
}
}
}
