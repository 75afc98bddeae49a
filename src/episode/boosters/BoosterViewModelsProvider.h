#pragma once

#include "episode/boosters/BoosterView.h"
#include "episode/boosters/BoosterViewModel.h"

namespace Vasker::Episode
{
/// The buttons of the unlocked boosters. One that is unlocked in the game scene is here when TryUnlock returns.
class IBoosterViewModelsProvider
{
public:
    using ViewModels = OrderedMap<BoosterType, std::shared_ptr<BoosterViewModel>>;

    virtual ~IBoosterViewModelsProvider() = default;

    /// Throws for a booster that has a button already.
    virtual void Register(BoosterType boosterType, std::shared_ptr<BoosterViewModel> viewModel,
                          Ref<IBoosterView> view) = 0;

    // Both throw for a booster that has none.
    virtual std::shared_ptr<BoosterViewModel> GetViewModel(BoosterType boosterType) const = 0;
    virtual Ref<IBoosterView> GetView(BoosterType boosterType) const = 0;

    virtual const ViewModels& AllViewModels() const = 0;
};

class BoosterViewModelsProvider final : public IBoosterViewModelsProvider
{
public:
    void Register(BoosterType boosterType, std::shared_ptr<BoosterViewModel> viewModel,
                  Ref<IBoosterView> view) override;
    std::shared_ptr<BoosterViewModel> GetViewModel(BoosterType boosterType) const override;
    Ref<IBoosterView> GetView(BoosterType boosterType) const override { return _views.at(boosterType); }
    const ViewModels& AllViewModels() const override { return _viewModels; }

private:
    ViewModels _viewModels;
    OrderedMap<BoosterType, Ref<IBoosterView>> _views;
};
}
