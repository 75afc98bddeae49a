/*
 * Brings the saved collections up to date with the table, then watches them for something the
 * player should look at. The result goes into a single flag, which turns with the state of any
 * watched collection or with the mark for unseen items.
 */
#include "lobby/collections/CollectionsUserModelEntryPoint.h"

#include "engine/reactive/Combine.h"

#include <algorithm>

namespace Vasker::Lobby
{
namespace
{
/// One that is saved already stays as it is, whatever the table has gained or lost since.
void AddMissingCollections(const ICollectionItemDataProvider& items, AllCollectionsUserModel& saved)
{
    for (const auto& [id, collection] : items.Collections())
    {
        if (saved.Collections().contains(id))
            continue;
        for (const ICollectionItemData* item : collection->Items())
        {
            // The main item is not saved: whether it counts as found follows from the pieces.
            if (!item->IsMain())
                saved.SetItem(id, item->ID(), false);
        }
    }
}

Observable<bool> NeedsAttention(const ICollectionItemDataProvider& items, const AllCollectionsUserModel& saved)
{
    std::vector<Observable<CollectionState>> states;
    for (const auto& [id, collection] : saved.Collections())
    {
        // One that the table has lost gets no panel, so it could never be claimed.
        if (items.TryGetCollectionData(id))
            states.push_back(collection->State());
    }

    // The inner call gathers the latest state of each collection into one list, the outer one adds
    // the unseen flag. With no unseen item and one state of two at WaitClaiming, the count is 1
    // and the result is true.
    return CombineLatest(CombineLatest(std::move(states)), saved.NotShownInWindowItemExists,
                         [](const std::vector<CollectionState>& latest, bool hasUnseenItem) {
                             return hasUnseenItem || std::ranges::count(latest, CollectionState::WaitClaiming) > 0;
                         });
}
}

CollectionsUserModelEntryPoint::CollectionsUserModelEntryPoint(const ICollectionItemDataProvider& items,
                                                               IUserDataProvider<AllCollectionsUserModel>& saved)
{
    // Has to come first, because the states to watch are gathered once; a collection added later
    // would not be among them.
    AddMissingCollections(items, *saved.Data());
    _watching =
        NeedsAttention(items, *saved.Data()).Subscribe([this](bool isReady) { _isAnyRewardReady.Set(isReady); });
}
}
