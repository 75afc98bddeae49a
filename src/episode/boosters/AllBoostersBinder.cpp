/*
 * Makes a button for each booster that is unlocked at the start or later, and ties its view to its
 * view model. State flows from the view model to the view through subscriptions, and clicks flow
 * back. These subscriptions belong to the view's scope, which also disposes of the view model,
 * while the one that waits for unlocks belongs to the binder.
 */
#include "episode/boosters/AllBoostersBinder.h"

#include "engine/reactive/Combine.h"
#include "engine/scene/Node.h"

namespace Vasker::Episode
{
namespace
{
/// The corner of the button has one badge at a time, save that an unlimited booster always shows its amount.
void ShowBadge(const IBoosterView& view, const BoosterViewModel& viewModel)
{
    const bool isInfinity = viewModel.IsInfinity().Value();
    const bool isNotEnough = viewModel.IsNotEnough().Value();
    const bool isFree = viewModel.IsFreeUsage().Value();

    view.AmountText().SetText(isInfinity ? "∞" : std::to_string(viewModel.Amount().Value()));
    // With 0 left and no free use, only the plus shows. A free use makes the view model clear
    // IsNotEnough, so then the free marker shows alone.
    view.AmountHolder().SetActive(isInfinity || (!isNotEnough && !isFree));
    view.Plus().SetActive(isNotEnough);
    view.FreeMarker().SetActive(isFree);
}

void Shine(const IBoosterView& view)
{
    for (const Ref<ShineEffect>& effect : view.Effects())
        effect->Play();
}

void Bind(IBoosterView& view, const std::shared_ptr<BoosterViewModel>& viewModel)
{
    // The badge depends on four values together, so a change of one carries no value and makes
    // ShowBadge read them all.
    const Observable<> badgeChanged = Merge(viewModel->Amount().AsUnit(), viewModel->IsInfinity().AsUnit(),
                                            viewModel->IsNotEnough().AsUnit(), viewModel->IsFreeUsage().AsUnit());

    CompositeDisposable& scope = view.Disposable();
    // The lambdas may hold the view by reference because the scope that keeps them is the view's
    // own.
    scope.Add(Subscription::OnDispose([viewModel] { viewModel->Dispose(); }));
    viewModel->IsActive().Subscribe([&view](bool isActive) { view.HostObject().SetActive(isActive); }).AddTo(scope);
    badgeChanged.Subscribe([&view, viewModel] { ShowBadge(view, *viewModel); }).AddTo(scope);
    viewModel->Attracted().Subscribe([&view] { Shine(view); }).AddTo(scope);
    view.Button().Clicked().Subscribe([viewModel] { viewModel->HandleClick(); }).AddTo(scope);
}
}

AllBoostersBinder::AllBoostersBinder(const IUserDataProvider<BoostersUnlockedUserModel>& unlocks, Ref<HudFacade> hud,
                                     const IBoosterViewFactory& views, const BoosterViewModel::Factory& viewModels,
                                     IBoosterViewModelsProvider& buttons)
    : _unlocks{unlocks.Data()}, _hud{std::move(hud)}, _views{views}, _viewModels{viewModels}, _buttons{buttons}
{
}

void AllBoostersBinder::Initialize()
{
    for (const BoosterType type : _unlocks->UnlockedBoosters())
        CreateButton(type);
    _unlocking = _unlocks->UnlockedObservable().Subscribe([this](BoosterType type) { CreateButton(type); });
}

void AllBoostersBinder::CreateButton(BoosterType type)
{
    const Ref<IBoosterView> view = _views.Create(type, *_hud->BoosterPoints().at(type));
    const std::shared_ptr<BoosterViewModel> viewModel = _viewModels.Create();
    // A type that has a button already throws here, before the new view model is bound.
    _buttons.Register(type, viewModel, view);
    // Comes before the view is attached, so that the view model has its type before a click can
    // reach it.
    viewModel->Bind(type);
    Bind(*view, viewModel);
}
}
