#pragma once

#include "episode/items/IEpisodeItemsProvider.h"

namespace Vasker::Episode
{
class IGoalsUIController;

class IGoalProgressHandler
{
public:
    virtual ~IGoalProgressHandler() = default;

    /// Brings the found item's slot into sight, and counts the item once it has landed there.
    virtual void HandleProgressUpdate(const ISearchedItemModel& item) = 0;
};

class GoalProgressHandler final : public IGoalProgressHandler
{
public:
    GoalProgressHandler(IGoalsUIController& goals, const IEpisodeItemsProvider& items) : _goals{goals}, _items{items} {}

    void HandleProgressUpdate(const ISearchedItemModel& item) override;

private:
    IGoalsUIController& _goals;
    const IEpisodeItemsProvider& _items;
};
}
