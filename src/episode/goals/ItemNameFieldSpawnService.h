#pragma once

#include "core/messages/MessageReceiver.h"
#include "engine/async/FrameLoop.h"
#include "engine/async/Task.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/goals/ItemNameBubbleViewPool.h"
#include "episode/hud/HudFacade.h"
#include "episode/items/IEpisodeItemsProvider.h"
#include "episode/model/EpisodeMessages.h"

namespace Vasker::Episode
{
/// Names and counts every found item above the place that it flies off from. The bubbles move with the field, but keep
/// their size on the screen.
class ItemNameFieldSpawnService final : public MessageReceiver<MessageEpisodeStarted, MessageItemProgressUpdated>
{
public:
    ItemNameFieldSpawnService(IMessageBrokerService& broker, ItemNameBubbleViewPool& pool,
                              const IEpisodeItemsProvider& episodeItems, const IItemDataProvider& items,
                              const ICamerasProvider& cameras, Ref<HudFacade> hud, FrameLoop& frames);

    void Dispose() override;

private:
    void OnReceive(const MessageEpisodeStarted& message) override;
    void OnReceive(const MessageItemProgressUpdated& message) override;

    void CreateCanvas();
    Task<> Show(std::string itemId, Progress progress, Ref<SearchedItemView> item);

    ItemNameBubbleViewPool& _pool;
    const IEpisodeItemsProvider& _episodeItems;
    const IItemDataProvider& _items;
    const ICamerasProvider& _cameras;
    Ref<HudFacade> _hud;
    FrameLoop& _frames;
    Ref<Node> _canvas;

    /// The bubbles that are shown, and those that wait for their item to set off.
    CompositeDisposable _bubbles;
};
}
