/*
 * Fills the reward slots under a node and publishes the clicks on them. The Setup overloads differ
 * only in the Presentation they build. SetupSlots first undoes the setup before it, both
 * subscriptions and hidden amounts, and then treats each slot by itself. The slots do the
 * searching, so a reward whose kind has no slot is not shown, nor is a second reward of the same
 * kind.
 */
#include "data/views/AmountableRewardsView.h"

#include "data/rewards/RewardExtensions.h"
#include "data/views/RewardView.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Data
{
namespace
{
const Registered<AmountableRewardsView> Registration;

RewardPtr FirstOfKind(const RewardList& rewards, ValuableKind kind)
{
    // Null entries are passed over. Of two Coin rewards of 10 and 5, in that order, the 10 is
    // found.
    const auto found = std::ranges::find_if(
        rewards, [kind](const RewardPtr& reward) { return reward && GetRewardEnumType(*reward) == kind; });
    return found != rewards.end() ? *found : nullptr;
}

std::string AmountText(int amount, std::string_view format)
{
    // The format is known only at run time, so a malformed one throws fmt::format_error here.
    // "x{0}" with 5 gives "x5".
    return format.empty() ? std::to_string(amount) : fmt::format(fmt::runtime(format), amount);
}
}

void AmountableRewardsView::Setup(const RewardList& rewards, bool hideAmounts, bool)
{
    SetupSlots(rewards, {.HidesAmounts = hideAmounts});
}

void AmountableRewardsView::Setup(const RewardList& rewards, RewardDisplayType rewardDisplayType, bool hideAmounts,
                                  bool)
{
    SetupSlots(rewards, {.DisplayType = rewardDisplayType, .HidesAmounts = hideAmounts});
}

void AmountableRewardsView::Setup(const RewardList& rewards, std::string_view amountFormat)
{
    SetupSlots(rewards, {.AmountFormat = amountFormat});
}

void AmountableRewardsView::SetupSlots(const RewardList& rewards, const Presentation& presentation)
{
    // Without this, a click after a second Setup would be published twice, once with the old
    // reward.
    _clicks.Clear();
    // Has to come before the slots are set up. HideAmount notes only holders that are active, so
    // one still hidden from last time would not be noted again, and no later Setup would bring it
    // back. The exchange empties the list for HideAmount to refill.
    for (const Ref<Node>& holder : std::exchange(_hiddenAmounts, {}))
    {
        if (holder)
            holder->SetActive(true);
    }

    // Inactive ones are included because an earlier Setup may have hidden a slot that now has a
    // reward.
    for (const Ref<IRewardView>& slot : HostObject().GetComponentsInChildren<IRewardView>(Inactive::Include))
        SetupConcreteReward(*slot, rewards, presentation);
}

void AmountableRewardsView::SetupConcreteReward(IRewardView& slot, const RewardList& rewards,
                                                const Presentation& presentation)
{
    const RewardPtr reward = FirstOfKind(rewards, slot.RewardEnumType());
    // A reward that is not an AReward has no amount to show, and the slot's text is left as it
    // was.
    if (const auto* counted = dynamic_cast<const AReward*>(reward.get()); counted && slot.AmountText())
        slot.AmountText()->SetText(AmountText(counted->Value(), presentation.AmountFormat));

    slot.HostObject().SetActive(reward != nullptr);
    if (reward && presentation.HidesAmounts)
        HideAmount(slot);

    // The reward is captured by value, because the caller's list may be gone when the click comes.
    // The view and the slot are held only by reference, so the subscription must end with them;
    // OnDestroy disposes of it.
    slot.Clicked()
        .Subscribe([this, &slot, reward, type = presentation.DisplayType] { PublishClick(slot, reward, type); })
        .AddTo(_clicks);
}

void AmountableRewardsView::HideAmount(const IRewardView& slot)
{
    if (const Ref<Node> holder = slot.AmountHolder(); holder && holder->IsActive())
    {
        _hiddenAmounts.push_back(holder);
        holder->SetActive(false);
    }
}

void AmountableRewardsView::PublishClick(const IRewardView& slot, const RewardPtr& reward,
                                         RewardDisplayType displayType) const
{
    // A view that was cloned without a container has had no injection.
    auto& broker = _messageBroker ? *_messageBroker : SceneContainers::Of(*this).Resolve<IMessageBrokerService>();
    const Ref<Image> icon = slot.ImageIcon();
    // A slot without a reward publishes an empty list, and one without an icon a null transform.
    // The transform is borrowed from the icon, so a receiver must not keep it for longer than the
    // icon lives.
    broker.Publish(MessageRewardViewClicked{.Rewards = reward ? RewardList{reward} : RewardList{},
                                            .RectTransform = icon ? &icon->Rectangle() : nullptr,
                                            .RewardDisplayType = displayType});
}
}
