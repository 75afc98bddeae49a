#pragma once

#include "data/rewards/RewardBundle.h"
#include "data/views/AmountableRewardsView.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "windows/bases/Window.h"
#include "windows/gift/GiftAssetProvider.h"

namespace Vasker::Windows
{
struct WindowGiftPayload
{
    std::shared_ptr<const IRewardBundle> RewardBundle;
    bool EndChapter = false;
    bool NextSeasonUnlocked = false;
    std::string NextSeasonID;
};

/// A box arrives and opens, the chapter that was unlocked pops up, and one button leads on.
///
/// A box's template has an Animator with the integer "Reward(Int)" and the triggers "Appearance" and "Open", and for
/// each reward a rectangle with "Reward" in its name.
class WindowGift final : public PayloadWindow<WindowGiftPayload>
{
private:
    void DeclareFields(FieldList& fields) override;
    void OnOpening(const Payload& payload) override;
    void OnOpenAnimFinished() override;
    void OnBeginClosing() override { _presentation.Dispose(); }
    void OnDestroyed() override;

    Ref<Animator> PlaceBox();
    void PlaceRewards(Node& box, const RewardList& rewards);
    Task<> Present(Ref<Animator> box);
    Task<> OpenBox(Ref<Animator> box);
    Task<> OfferButton(Ref<Button> button);

    Ref<AmountableRewardsView> _amountableRewardsViewPrefab;
    Ref<CanvasGroup> _rewardRibbon;
    Ref<Node> _giftBoxPoint;
    Ref<Button> _buttonEndChapter;
    Ref<Button> _buttonNextEpisode;
    Ref<Image> _locationSprite;
    Ref<CanvasGroup> _locationHolder;

    Injected<IGiftAssetProvider> _giftAssets{this};
    Injected<IAssetsProvider> _assets{this};
    Injected<IMessageBrokerService> _broker{this};

    Payload _payload;
    CompositeDisposable _presentation;
};
}
