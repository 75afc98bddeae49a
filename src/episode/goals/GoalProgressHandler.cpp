/*
 * Scrolls to a found item's goal slot at once, but raises the counts when the item's animation has
 * completed.
 */
#include "episode/goals/GoalProgressHandler.h"

#include "episode/goals/GoalsUIController.h"
#include "episode/items/SearchedItemViewModel.h"

namespace Vasker::Episode
{
void GoalProgressHandler::HandleProgressUpdate(const ISearchedItemModel& item)
{
    const Ref<IGoalViewItem> slot = _goals.TryGetViewByItemId(item.ID());
    const std::shared_ptr<GoalViewModel> goal = _goals.TryGetViewModelByItemId(item.ID());
    const std::shared_ptr<SearchedItemViewModel> shownItem = _items.TryGetViewModel(item);
    if (!slot || !goal || !shownItem)
        return;

    _goals.ScrollToGoal(*slot);
    const auto count = [goal, total = _goals.GoalTotalViewModel()] {
        goal->NotifyItemConfirmed();
        total->NotifyItemConfirmed();
    };
    // Where and Take let the first true value count, once. The subscription ends with the slot, so
    // a removed panel counts nothing.
    shownItem->IsFoundAndAnimCompleted().Where(std::identity{}).Take(1).Subscribe(count).AddTo(slot->Disposable());
}
}
