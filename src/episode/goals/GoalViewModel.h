#pragma once

#include "episode/model/IEpisodeModel.h"

namespace Vasker::Episode
{
struct GoalModel
{
    std::string ID;
};

/// The count that a slot shows. It lags behind the episode's by the finds that are still in the air.
class GoalViewModel
{
public:
    GoalViewModel(GoalModel model, const ItemProgresses& progresses);

    const GoalModel& Model() const { return _model; }
    ReadOnlyReactiveProperty<Data::Progress> Progress() const { return _shown; }

    /// One more has landed.
    void NotifyItemConfirmed() { _shown.Set(WithIncrementedCurrentValue(_shown.Value())); }

private:
    GoalModel _model;
    ReactiveProperty<Data::Progress> _shown;
};

/// The count of all goals together.
class GoalTotalViewModel
{
public:
    explicit GoalTotalViewModel(ItemProgresses progresses);

    ReadOnlyReactiveProperty<Data::Progress> Progress() const { return _shown; }

    /// Catches up with the episode, so it may run ahead of the slots.
    void NotifyItemConfirmed();

private:
    ItemProgresses _progresses;
    ReactiveProperty<Data::Progress> _shown;
};

/// As the HUD writes it: "2/5".
std::string CountText(Progress progress);
}
