#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/base/Random.h"
#include "episode/boosters/BoosterBehaviour.h"
#include "episode/boosters/MagnetHud.h"
#include "episode/hud/HudFacade.h"
#include "episode/items/IEpisodeItemsProvider.h"

namespace Vasker::Episode
{
/// Finds a few items at once, which fly to their goals by way of a magnet.
class MagnetBehaviour final : public BaseBoosterBehaviour
{
public:
    static constexpr int ItemsCount = 3;
    static constexpr Seconds ShowDuration = 2s;

    MagnetBehaviour(IMessageBrokerService& broker, const ISceneCancellationTokenProvider& sceneToken,
                    IAssetsProvider& assets, Ref<HudFacade> hud, const IEpisodeItemsProvider& items, Random& random);

    Task<> Execute() override;
    void Dispose() override;

private:
    void ShowMagnet();

    /// `producer` is null for an item that has none.
    void Pull(ISearchedItemModel& item, const ProducerModel* producer, const Node& stop) const;

    IAssetsProvider& _assets;
    Ref<HudFacade> _hud;
    const IEpisodeItemsProvider& _items;
    Random& _random;

    Ref<MagnetHud> _view;
    Subscription _hiding;
};
}
