/*
 * Keeps a collection's items and derives its state from them and the claimed flag. Each item's
 * found flag is watched, so a change to it recomputes the state wherever the change came from. The
 * state itself isn't saved: reading restores the items and the claimed flag, and watching the
 * items again rebuilds it.
 */
#include "data/collections/CollectionUserModel.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
void CollectionItemUserModel::DeclareMembers(JsonMembers& members)
{
    // An item without its ID could never be found, and its collection never claimed.
    members.AddRequired("ItemID", ItemID).Add("IsFound", IsFound).Add("IsShownAsFoundInWindow", IsShownAsFoundInWindow);
}

void CollectionUserModel::SetItem(const std::string& itemId, bool isFound)
{
    GetOrAddItem(itemId)->IsFound.Set(isFound);
}

bool CollectionUserModel::TrySetRewardAsClaimed()
{
    UpdateState();
    if (_state.Value() != CollectionState::WaitClaiming)
        return false;
    // Set before the second update, which moves the state on to claimed, so a repeated call
    // returns false.
    _isClaimed = true;
    UpdateState();
    return true;
}

void CollectionUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("_isClaimed", _isClaimed).Add("CollectionID", CollectionID).Add("Items", _items);
}

void CollectionUserModel::OnRead()
{
    // Drops the subscriptions to items held before the read.
    _itemSubscriptions.Clear();
    for (const auto& item : _items)
        Watch(*item);
}

std::shared_ptr<CollectionItemUserModel> CollectionUserModel::GetOrAddItem(const std::string& itemId)
{
    if (const auto found = std::ranges::find(_items, itemId, &CollectionItemUserModel::ItemID); found != _items.end())
        return *found;

    const auto item = std::make_shared<CollectionItemUserModel>();
    item->ItemID = itemId;
    _items.push_back(item);
    Watch(*item);
    return item;
}

void CollectionUserModel::Watch(const CollectionItemUserModel& item)
{
    // The handler holds this model's address, so the model must not move while its items are
    // watched.
    item.IsFound.Changes().Subscribe([this] { UpdateState(); }).AddTo(_itemSubscriptions);
    UpdateState();
}

void CollectionUserModel::UpdateState()
{
    const auto isFound = [](const auto& item) { return item->IsFound.Value(); };
    // An empty list would pass all_of, hence the separate test. A new unfound item takes even a
    // claimed collection back to in progress; once found, it returns to claimed, not to waiting.
    if (_items.empty() || !std::ranges::all_of(_items, isFound))
        _state.Set(CollectionState::InProgress);
    else
        _state.Set(_isClaimed ? CollectionState::Claimed : CollectionState::WaitClaiming);
}
}
