#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "episode/ports/Collections.h"
#include "lobby/ports/FeatureAssetLoaders.h"

namespace Vasker::Lobby
{
/// Loads and finds the pictures of collection items.
class CollectionItemsAssetsManagement final : public ILobbyFeatureAssetLoader,
                                              public IGameSceneFeatureAssetLoader,
                                              public ICollectionItemsSpriteProvider,
                                              public IAssetsHolder
{
public:
    CollectionItemsAssetsManagement(const ICollectionItemDataProvider& items, IAssetsProvider& assets,
                                    const IEpisodeDataProvider& episodes);

    /// Those of every collection.
    Task<> Preload() override;

    /// The item that the episode awards, if any, and the whole of its set.
    Task<> Preload(SharedEpisodeSettings episodeSettings) override;

    void ReleaseAll() override { _assets.ReleaseAll(*this); }

    Ref<Sprite> GetSprite(std::string_view collectionItemID) const override;

private:
    Task<> PreloadSprites(std::vector<std::string> names);

    const ICollectionItemDataProvider& _items;
    IAssetsProvider& _assets;
    const IEpisodeDataProvider& _episodes;
};
}
