#pragma once

#include "data/Prelude.h"
#include "engine/reactive/ReactiveProperty.h"

#include <string>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
enum class CollectionState
{
    InProgress = 0,
    WaitClaiming = 1,
    Claimed = 2
};

struct CollectionItemUserModel
{
    void DeclareMembers(JsonMembers& members);

    std::string ItemID;
    ReactiveProperty<bool> IsFound;
    ReactiveProperty<bool> IsShownAsFoundInWindow;
};

/// The saved state of one collection.
class CollectionUserModel
{
public:
    explicit CollectionUserModel(std::string collectionId = {}) : CollectionID{std::move(collectionId)} {}

    /// In the order they were added. The main item is not among them.
    const std::vector<std::shared_ptr<CollectionItemUserModel>>& Items() const { return _items; }

    /// In progress while it has no items.
    ReadOnlyReactiveProperty<CollectionState> State() const { return _state; }

    /// Adds the item if it is new.
    void SetItem(const std::string& itemId, bool isFound);

    /// True once at most, when every item is found. The caller grants the reward.
    bool TrySetRewardAsClaimed();

    void DeclareMembers(JsonMembers& members);
    void OnRead();

    std::string CollectionID;

private:
    std::shared_ptr<CollectionItemUserModel> GetOrAddItem(const std::string& itemId);
    void Watch(const CollectionItemUserModel& item);
    void UpdateState();

    bool _isClaimed = false;
    std::vector<std::shared_ptr<CollectionItemUserModel>> _items;
    ReactiveProperty<CollectionState> _state{CollectionState::InProgress};
    CompositeDisposable _itemSubscriptions;
};
}
