/*
 * Keeps a tooltip view in step with its view model: a change of a property is written into the
 * view, and the bubble is then arranged anew.
 */
#include "windows/tooltip/TooltipBinder.h"

#include "windows/tooltip/UITooltipView.h"
#include "windows/tooltip/UITooltipViewModel.h"

namespace Vasker::Windows
{
namespace
{
/// Any change may alter the bubble's size, or the room that it has.
template <class T, class Show>
void Follow(UITooltipView& view, const ReactiveProperty<T>& property, Show show)
{
    // `show` is copied because it is needed long after this call, while the view can be held by
    // reference because the subscription ends with it.
    const auto onValue = [&view, show](const T& value) {
        show(value);
        view.Arrange();
    };
    property.Subscribe(onValue).AddTo(view.Disposable());
}
}

void TooltipBinder::Bind(UITooltipView& view, const UITooltipViewModel& viewModel)
{
    Follow(view, viewModel.Text, [&view](const std::string& text) {
        view.Text->HostObject().SetActive(!text.empty());
        view.Text->SetText(text);
    });
    // Arrange does nothing on a hidden view, so whatever changed in the meantime is laid out when
    // this turns true.
    Follow(view, viewModel.IsActive, [&view](bool isActive) { view.HostObject().SetActive(isActive); });
    Follow(view, viewModel.Position, [&view](Vector2 point) { view.Transform().SetPosition(Vector3{point, 0}); });
    Follow(view, viewModel.Rewards, [&view](const std::optional<RewardList>& rewards) {
        // No list and an empty list both hide the rewards.
        view.AmountableRewardsView->HostObject().SetActive(rewards && !rewards->empty());
        if (rewards)
            view.AmountableRewardsView->Setup(*rewards, false, false);
    });
}
}
