/*
 * Works out the counts that the goals panel shows, per goal and in total.
 */
#include "episode/goals/GoalViewModel.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
GoalViewModel::GoalViewModel(GoalModel model, const ItemProgresses& progresses) : _model{std::move(model)}
{
    // An ID without an entry keeps the default progress.
    if (progresses.Entries().contains(_model.ID))
        _shown.Set(progresses.Entries().at(_model.ID));
}

GoalTotalViewModel::GoalTotalViewModel(ItemProgresses progresses) : _progresses{std::move(progresses)}
{
    NotifyItemConfirmed();
}

// Sums afresh instead of adding one: goals at 2/5 and 1/3 give 3/8.
void GoalTotalViewModel::NotifyItemConfirmed()
{
    Data::Progress total;
    for (const auto& [id, progress] : _progresses.Entries())
    {
        total.Target += progress.Target;
        total.Current += progress.Current;
    }
    _shown.Set(total);
}

std::string CountText(Progress progress)
{
    return fmt::format("{}/{}", progress.Current, progress.Target);
}
}
