#pragma once

#include "core/messages/MessageBroker.h"
#include "data/views/MessageRewardViewClicked.h"
#include "engine/di/Injected.h"

namespace Vasker::Data
{
class IRewardView;

/// Shows a list of rewards in the slots under its node: each gets the first reward of its kind, or is hidden. A click
/// on a slot is published as a MessageRewardViewClicked.
///
/// Each Setup replaces the one before. `descriptionOnClick` has no effect.
class AmountableRewardsView final : public Component
{
public:
    void Setup(const RewardList& rewards, bool hideAmounts, bool descriptionOnClick);
    void Setup(const RewardList& rewards, RewardDisplayType rewardDisplayType, bool hideAmounts,
               bool descriptionOnClick);

    /// In `amountFormat`, "{0}" stands for the amount.
    void Setup(const RewardList& rewards, std::string_view amountFormat);

private:
    struct Presentation
    {
        RewardDisplayType DisplayType = RewardDisplayType::SingleWithAmount;
        bool HidesAmounts = false;

        /// Empty for the plain number.
        std::string_view AmountFormat;
    };

    void SetupSlots(const RewardList& rewards, const Presentation& presentation);
    void SetupConcreteReward(IRewardView& slot, const RewardList& rewards, const Presentation& presentation);
    void HideAmount(const IRewardView& slot);
    void PublishClick(const IRewardView& slot, const RewardPtr& reward, RewardDisplayType displayType) const;
    void OnDestroy() override { _clicks.Dispose(); }

    Injected<IMessageBrokerService> _messageBroker{this};
    CompositeDisposable _clicks;

    /// Only those that the last Setup hid, since a template may keep one hidden for good.
    std::vector<Ref<Node>> _hiddenAmounts;
};
}
