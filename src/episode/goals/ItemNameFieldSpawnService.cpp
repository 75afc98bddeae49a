/*
 * Shows a bubble with name and count above each found item, on a world-space canvas of its own. A
 * progress message only arranges for the bubble; it appears once the item's view model reports
 * that it is ready to fly to its goal. Waiting and shown bubbles share one group, which the next
 * episode's start clears. The canvas is made at the first start and then kept.
 */
#include "episode/goals/ItemNameFieldSpawnService.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "episode/goals/GoalViewModel.h"
#include "episode/items/SearchedItemView.h"
#include "episode/items/SearchedItemViewModel.h"

namespace Vasker::Episode
{
namespace
{
// In world units, as it is added to the item's position.
constexpr Vector2 AboveItem{0, 1};
}

ItemNameFieldSpawnService::ItemNameFieldSpawnService(IMessageBrokerService& broker, ItemNameBubbleViewPool& pool,
                                                     const IEpisodeItemsProvider& episodeItems,
                                                     const IItemDataProvider& items, const ICamerasProvider& cameras,
                                                     Ref<HudFacade> hud, FrameLoop& frames)
    : MessageReceiver{broker}, _pool{pool}, _episodeItems{episodeItems}, _items{items}, _cameras{cameras},
      _hud{std::move(hud)}, _frames{frames}
{
}

void ItemNameFieldSpawnService::Dispose()
{
    MessageReceiver::Dispose();
    _bubbles.Dispose();
}

void ItemNameFieldSpawnService::OnReceive(const MessageEpisodeStarted&)
{
    // Until this has run, progress messages are ignored for want of a canvas.
    if (!_canvas)
        CreateCanvas();
    _bubbles.Clear();
}

void ItemNameFieldSpawnService::OnReceive(const MessageItemProgressUpdated& message)
{
    const std::shared_ptr<SearchedItemViewModel> viewModel = _episodeItems.TryGetViewModel(*message.ItemModel);
    const Ref<SearchedItemView> view = _episodeItems.TryGetView(*message.ItemModel);
    if (!viewModel || !view || !_canvas)
        return;

    // Everything is copied, since the bubble may come long after the message. The progress is the
    // one of this find, so later finds do not change the count shown.
    const auto show = [this, id = message.ItemModel->ID(), progress = message.Progress, view] {
        Show(id, progress, view).AddTo(_bubbles);
    };
    // The identity lets only true through, and Take(1) limits each message to one bubble even if
    // the flag rises again.
    viewModel->IsReadyToFlyToGoal().Where(std::identity{}).Take(1).Subscribe(show).AddTo(_bubbles);
}

void ItemNameFieldSpawnService::CreateCanvas()
{
    _canvas = _hud->HostObject().OwningScene()->CreateNode("CanvasRootWorldMode");
    const Ref<Canvas> canvas = _canvas->AddComponent<Canvas>();
    canvas->SetMode(CanvasMode::World);
    canvas->SetWorldCamera(_cameras.MainCamera());
    canvas->SetSortingLayer("HUD");
    // Below whatever has order 0 or more in the same layer.
    canvas->SetSortingOrder(-1);

    // A new canvas fills the screen until it is told otherwise.
    _canvas->SetLocalPosition(Vector3{});
    _canvas->SetLocalScale(1);
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle.
Task<> ItemNameFieldSpawnService::Show(std::string itemId, Progress progress, Ref<SearchedItemView> item)
{
    // The item is tested again, as it may have gone since the message came.
    const Ref<ItemNameBubbleView> bubble = item ? _pool.Rent() : nullptr;
    if (!bubble)
        co_return;
    // Runs at the normal end and also when the coroutine is destroyed while it waits. It is
    // declared before the subscription below and so is destroyed after it: the resizing has
    // stopped by the time the bubble goes back.
    const ScopeExit giveBack{[&] { _pool.Return(bubble); }};

    bubble->ShowNameOf(itemId, _items);
    bubble->TextCount->SetText(CountText(progress));
    bubble->Transform().SetParent(_canvas.Get(), Keep::LocalPlacement);
    const auto keepSize = [&] { bubble->Transform().SetLocalScale(_hud->Transform().LocalScale()); };
    // Needed before PlaceAt, which works out the margins from the bubble's scale.
    keepSize();
    // Done once only. Later frames correct the scale but not the place, so the bubble stays at its
    // spot in the field.
    bubble->PlaceAt(Vector2{item->Transform().Position()} + AboveItem, _hud->SafeArea->WorldRect());

    const Subscription sizing = _frames.On(FramePhase::LateUpdate, keepSize);
    co_await Delay(ItemNameBubbleView::ShowTime);
}
}
