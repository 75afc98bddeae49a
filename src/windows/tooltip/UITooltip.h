#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/input/Input.h"
#include "windows/root/CurrentSceneContainerProvider.h"
#include "windows/root/UIRootFactory.h"
#include "windows/tooltip/UITooltipViewModel.h"

namespace Vasker::Windows
{
/// The one bubble of the whole game. It takes no taps, and goes at the next press anywhere, at a turn of the wheel,
/// or with its scene. So show it from a click, which comes after the press.
///
/// `position` is a point of the world, such as the middle of an icon's upper edge.
class IUITooltip
{
public:
    virtual ~IUITooltip() = default;

    virtual void Show(std::string text, Vector2 position) = 0;
    virtual void ShowRewards(RewardList rewards, Vector2 position) = 0;
};

class UITooltip final : public IUITooltip, public ILateTickable
{
public:
    UITooltip(IAssetsProvider& assets, Container& container, const IUIRootFactory& uiRootFactory, const Input& input,
              const ICurrentSceneContainerProvider& scenes);

    void Show(std::string text, Vector2 position) override;
    void ShowRewards(RewardList rewards, Vector2 position) override;
    void LateTick() override;

private:
    void Present(std::string text, std::optional<RewardList> rewards, Vector2 position);

    /// Null without a template.
    std::unique_ptr<UITooltipViewModel> CreateBoundViewModel() const;

    IAssetsProvider& _assets;
    Container& _container;
    const IUIRootFactory& _uiRootFactory;
    const Input& _input;
    const ICurrentSceneContainerProvider& _scenes;

    std::unique_ptr<UITooltipViewModel> _viewModel;

    /// Of the scene in which it was last shown.
    Ref<Container> _sceneContainer;
};
}
