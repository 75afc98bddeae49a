#pragma once

#include "data/badges/IFeatureRewardIsReadyProvider.h"
#include "data/collections/AllCollectionsUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/di/Lifecycle.h"
#include "episode/ports/Collections.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// Adds the table's collections to a saved game that lacks them, and keeps the flag of the Collection tab.
class CollectionsUserModelEntryPoint final : public ITabFeatureRewardIsReadyProvider<LobbyCollectionTabFeature>,
                                             public IDisposable
{
public:
    CollectionsUserModelEntryPoint(const ICollectionItemDataProvider& items,
                                   IUserDataProvider<AllCollectionsUserModel>& saved);

    /// While a collection waits to be claimed, or a found item has not been seen on the Collection screen.
    ReadOnlyReactiveProperty<bool> IsAnyRewardReadyToClaim() const override { return _isAnyRewardReady; }

    void Dispose() override { _watching.Dispose(); }

private:
    ReactiveProperty<bool> _isAnyRewardReady;
    Subscription _watching;
};
}
