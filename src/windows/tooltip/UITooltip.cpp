/*
 * Shows the tooltip by writing to a view model, which the binder carries over to the view. Both
 * ways of showing meet in Present, which builds the view on first use and reuses it from then on.
 * LateTick hides it again.
 */
#include "windows/tooltip/UITooltip.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "windows/tooltip/TooltipBinder.h"
#include "windows/tooltip/UITooltipView.h"

namespace Vasker::Windows
{
UITooltip::UITooltip(IAssetsProvider& assets, Container& container, const IUIRootFactory& uiRootFactory,
                     const Input& input, const ICurrentSceneContainerProvider& scenes)
    : _assets{assets}, _container{container}, _uiRootFactory{uiRootFactory}, _input{input}, _scenes{scenes}
{
}

void UITooltip::Show(std::string text, Vector2 position)
{
    Present(std::move(text), std::nullopt, position);
}

void UITooltip::ShowRewards(RewardList rewards, Vector2 position)
{
    Present({}, std::move(rewards), position);
}

// Only hides the bubble: the view and its model stay for the next Present.
void UITooltip::LateTick()
{
    // The wheel scrolls away what it points at, without any press.
    if (_viewModel && (_input.Primary().WentDown || _input.WheelAxis() != 0 || !_sceneContainer))
        _viewModel->IsActive.Set(false);
}

void UITooltip::Present(std::string text, std::optional<RewardList> rewards, Vector2 position)
{
    // If the template is not found, the pointer stays null and the next call tries again.
    if (!_viewModel)
        _viewModel = CreateBoundViewModel();
    if (!_viewModel)
        return;

    // Taken anew each time, since LateTick hides the bubble once this container is gone.
    _sceneContainer = &_scenes.CurrentSceneContainer();
    _viewModel->Text.Set(std::move(text));
    // The view has gone along with the camera since the last time, so even the same point is news.
    _viewModel->Position.SetAndForceNotify(position);
    // Show passes no rewards and ShowRewards an empty text, so each call clears what the other
    // left behind.
    _viewModel->Rewards.Set(std::move(rewards));
    // Comes last, so that a hidden bubble is arranged once, with its whole content in place.
    _viewModel->IsActive.Set(true);
}

std::unique_ptr<UITooltipViewModel> UITooltip::CreateBoundViewModel() const
{
    const Ref<UITooltipView> prefab = GetPrefab<UITooltipView>(_assets, "UITooltipView");
    if (!prefab)
        return nullptr;

    auto viewModel = std::make_unique<UITooltipViewModel>();
    // The model lives on the heap, so the properties that the view follows stay where they are
    // when ownership passes to the caller.
    TooltipBinder::Bind(*_container.Instantiate(*prefab, *_uiRootFactory.UIRoot()), *viewModel);
    return viewModel;
}
}
