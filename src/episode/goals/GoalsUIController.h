/*
 * Declares what the episode may ask of its goals panel, and the controller that owns the panel's
 * state. Callers get slots and view models by item id and hand a slot back to have it scrolled
 * into sight. The panel, the goals and the total belong together and are replaced together by
 * CreateGoals.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/seasons/SeasonDataProvider.h"
#include "episode/goals/GoalViewBinder.h"
#include "episode/goals/GoalViewsContainer.h"
#include "episode/hud/HudFacade.h"
#include "episode/ports/Collections.h"

#include <map>

namespace Vasker::Episode
{
class IGoalsUIController : public IGoalProvider
{
public:
    /// Builds the panel, in place of the last episode's.
    virtual void CreateGoals(const ItemProgresses& progresses) = 0;

    /// Gives that panel its title.
    virtual void SetupEpisode(const IEpisodeModel& model) = 0;

    /// Null when the running episode does not ask for such an item.
    virtual std::shared_ptr<GoalViewModel> TryGetViewModelByItemId(const std::string& itemId) const = 0;

    /// Null before the first episode.
    virtual std::shared_ptr<Episode::GoalTotalViewModel> GoalTotalViewModel() const = 0;
    // Does nothing without a panel, or for a slot that is not among the scrolled ones.
    virtual void ScrollToGoal(const IGoalViewItem& slot) = 0;
};

class GoalsUIController final : public IGoalsUIController
{
public:
    GoalsUIController(IAssetsProvider& assets, Ref<HudFacade> hud, const GoalViewBinder& binder,
                      const ICollectionItemDataProvider& collectionItems, const ISeasonDataProvider& seasons,
                      IMessageBrokerService& broker);

    void CreateGoals(const ItemProgresses& progresses) override;
    void SetupEpisode(const IEpisodeModel& model) override;
    Ref<IGoalViewItem> TryGetViewByItemId(const std::string& itemId) const override;
    std::shared_ptr<GoalViewModel> TryGetViewModelByItemId(const std::string& itemId) const override;
    std::shared_ptr<Episode::GoalTotalViewModel> GoalTotalViewModel() const override { return _total; }
    void ScrollToGoal(const IGoalViewItem& slot) override;

private:
    // What is kept for one item. Both members are null in the one that Find gives for an unknown
    // id.
    struct Goal
    {
        std::shared_ptr<GoalViewModel> ViewModel;
        Ref<IGoalViewItem> Slot;
    };

    // Does nothing but clear the goals when there is no panel.
    void RemovePanel();
    void AddGoal(const std::string& itemId, const ItemProgresses& progresses);
    // Needs the panel, and may switch on its collection slot.
    Ref<GoalViewItem> SlotFor(const std::string& itemId);
    Goal Find(const std::string& itemId) const;

    // The references are kept, not copies, so what they refer to has to outlive the controller.
    IAssetsProvider& _assets;
    Ref<HudFacade> _hud;
    const GoalViewBinder& _binder;
    const ICollectionItemDataProvider& _collectionItems;
    const ISeasonDataProvider& _seasons;
    IMessageBrokerService& _broker;

    // Null until the first CreateGoals.
    Ref<GoalViewsContainer> _panel;
    // Keyed by item id, and valid only for the present panel.
    std::map<std::string, Goal> _goals;
    // Not reset with the panel: it stays until the next CreateGoals puts another in its place.
    std::shared_ptr<Episode::GoalTotalViewModel> _total;
};
}
