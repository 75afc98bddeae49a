/*
 * Listens for taps on goals and for the events that make a shown bubble obsolete. At most one
 * bubble is out at a time, held together with the subscriptions that move it and time it out.
 */
#pragma once

#include "core/messages/MessageReceiver.h"
#include "engine/async/FrameLoop.h"
#include "episode/goals/GoalMessages.h"
#include "episode/goals/ItemNameBubbleViewPool.h"
#include "episode/hud/HudFacade.h"
#include "episode/model/EpisodeMessages.h"

namespace Vasker::Episode
{
/// Names the goal that the player tapped last, above its slot.
class ItemNameBubbleGoalsClickedSpawnService final
    : public MessageReceiver<MessageEpisodeStarted, MessageGoalClicked, MessageGoalsContainerDestroyed>
{
public:
    static constexpr float Width = 376;

    ItemNameBubbleGoalsClickedSpawnService(IMessageBrokerService& broker, ItemNameBubbleViewPool& pool,
                                           const IItemDataProvider& items, Ref<HudFacade> hud, FrameLoop& frames);

    void Dispose() override;

private:
    void OnReceive(const MessageEpisodeStarted&) override { Hide(); }
    // The bubble hangs on the HUD's bottom panel, not on the goals container, so it would outlive
    // the slot it points at.
    void OnReceive(const MessageGoalsContainerDestroyed&) override { Hide(); }
    void OnReceive(const MessageGoalClicked& message) override;

    // An empty slot hides the bubble.
    void Follow(const Ref<RectTransform>& slot);
    void Hide();

    ItemNameBubbleViewPool& _pool;
    const IItemDataProvider& _items;
    Ref<HudFacade> _hud;
    FrameLoop& _frames;
    // Empty while nothing is shown.
    Ref<ItemNameBubbleView> _bubble;
    CompositeDisposable _whileShown;
};
}
