/*
 * Shows one pooled bubble over the goal slot that was tapped and moves it along with the slot each
 * frame. A tap first hides the bubble that is up, then rents and fills another. The frame callback
 * and the timer live in one group of subscriptions, and Hide ends both before it gives the bubble
 * back.
 */
#include "episode/goals/ItemNameBubbleGoalsClickedSpawnService.h"

#include "engine/async/Timers.h"
#include "engine/base/Log.h"

namespace Vasker::Episode
{
namespace
{
/// Canvas units.
constexpr float HeightAboveSlot = 50;
}

ItemNameBubbleGoalsClickedSpawnService::ItemNameBubbleGoalsClickedSpawnService(IMessageBrokerService& broker,
                                                                               ItemNameBubbleViewPool& pool,
                                                                               const IItemDataProvider& items,
                                                                               Ref<HudFacade> hud, FrameLoop& frames)
    : MessageReceiver{broker}, _pool{pool}, _items{items}, _hud{std::move(hud)}, _frames{frames}
{
}

void ItemNameBubbleGoalsClickedSpawnService::Dispose()
{
    MessageReceiver::Dispose();
    _whileShown.Dispose();
}

void ItemNameBubbleGoalsClickedSpawnService::OnReceive(const MessageGoalClicked& message)
{
    // Comes first, so that at most one bubble is out, and a tap without a transform still takes
    // the old one away.
    Hide();
    if (!message.RectTransform)
        return Log::Warning("Goal RectTransform is null, cannot show bubble.");
    _bubble = _pool.Rent();
    if (!_bubble)
        return;

    // Replaces the template's width, which the pool sets again at the next Rent.
    _bubble->RectTransform->SetLength(Axis::Horizontal, Width);
    _bubble->ShowNameOf(message.ItemId, _items);
    _bubble->TextCountContainer->SetActive(false);

    // Under the slot itself the scroll view would cut it off, so it stands in the panel and follows the slot.
    _bubble->Transform().SetParent(&_hud->BottomPanel->HostObject(), Keep::LocalPlacement);
    _bubble->Transform().SetLocalScale(1);
    // The slot is captured by value, because the message need not outlast this call.
    _frames.On(FramePhase::LateUpdate, [this, slot = message.RectTransform] { Follow(slot); }).AddTo(_whileShown);
    After(ItemNameBubbleView::ShowTime, [this] { Hide(); }).AddTo(_whileShown);
    // Places it at once instead of leaving it misplaced until the next LateUpdate.
    Follow(message.RectTransform);
}

void ItemNameBubbleGoalsClickedSpawnService::Follow(const Ref<RectTransform>& slot)
{
    // Hide ends the subscription that calls this, so nothing may follow it here.
    if (!slot)
        return Hide();
    // In the slot's own space: a slot 120 high gives 60 + 50 = 110 above its origin.
    const Vector2 point = slot->Transform().TransformPoint({0, slot->Size().y / 2 + HeightAboveSlot});
    _bubble->PlaceAt(point, _hud->SafeArea->WorldRect());
}

void ItemNameBubbleGoalsClickedSpawnService::Hide()
{
    // Must precede the exchange, or Follow could run on an empty bubble.
    _whileShown.Clear();
    _pool.Return(std::exchange(_bubble, nullptr));
}
}
