/*
 * Keeps the view model and the view of each booster in two maps, filled together so that they have
 * the same keys.
 */
#include "episode/boosters/BoosterViewModelsProvider.h"

#include "core/errors/Errors.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
void BoosterViewModelsProvider::Register(BoosterType boosterType, std::shared_ptr<BoosterViewModel> viewModel,
                                         Ref<IBoosterView> view)
{
    // Checked before either map changes, so a duplicate leaves the first button's entries alone.
    if (_viewModels.contains(boosterType))
        throw DuplicateKey{fmt::format("{} has a button already", KindName(boosterType))};
    _viewModels[boosterType] = std::move(viewModel);
    _views[boosterType] = std::move(view);
}

std::shared_ptr<BoosterViewModel> BoosterViewModelsProvider::GetViewModel(BoosterType boosterType) const
{
    return _viewModels.at(boosterType);
}
}
