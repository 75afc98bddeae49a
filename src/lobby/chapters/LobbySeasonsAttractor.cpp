/*
 * Chooses the chapter to point out from the entry point's view models, and switches on its
 * attraction there. It finds nothing until the panels have been bound.
 */
#include "lobby/chapters/LobbySeasonsAttractor.h"

#include "lobby/chapters/LobbySeasonsEntryPoint.h"

#include <fmt/format.h>

namespace Vasker::Lobby
{
void LobbySeasonsAttractor::TryAttract()
{
    std::shared_ptr<ISeasonModel> newest;
    // Runs through them all, so the last unlocked one in panel order wins, not the highest index.
    for (const auto& [model, viewModel] : _seasons.ViewModels())
    {
        if (model->IsSeasonUnlocked())
            newest = model;
    }
    if (!newest)
        return;

    const int index = newest->SeasonData()->Index();
    const std::string eventId = fmt::format("shown_unlocked_season_with_index_{}", index);
    if (index == 0 || _events.IsCompleted(eventId))
        return;

    _attracted = _seasons.ViewModels().at(newest);
    _attracted->SetBadgeAttracted(true);
    // Chapters with index 1 and 2 get the hand as well; from 3 on, only the badge.
    if (index < SeasonsCountWithHandOnPlayBtn)
        _attracted->SetHandAttracted(true);
    _events.SaveCompleted(eventId);
}

void LobbySeasonsAttractor::ForceHideAttraction()
{
    if (!_attracted)
        return;

    _attracted->SetHandAttracted(false);
    _attracted->SetBadgeAttracted(false);
}
}
