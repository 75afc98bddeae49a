/*
 * Holds an item's found and marked flags and saves them with its ID and index. Find is a one-way
 * step: nothing here sets the found flag back.
 */
#include "data/progress/SearchedItemUserModel.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
std::shared_ptr<SearchedItemUserModel> SearchedItemUserModel::Factory::Create(std::string id,
                                                                              int indexInGroupWithSameID) const
{
    return std::make_shared<SearchedItemUserModel>(std::move(id), indexInGroupWithSameID);
}

SearchedItemUserModel::SearchedItemUserModel(std::string id, int indexInGroupWithSameID)
    : _id{std::move(id)}, _indexInGroupWithSameID{indexInGroupWithSameID}
{
}

void SearchedItemUserModel::Find()
{
    // Leaves before anything is set, so a repeated call neither notifies again nor clears a mark
    // set after the find.
    if (_isFound.Value())
        return;

    // The last find completes the episode from inside the notification, and the save then lets go of its items.
    const auto keepAlive = weak_from_this().lock();
    // The found flag changes first, so its watchers can still see whether the item was marked.
    _isFound.Set(true);
    _isMarked.Set(false);
}

void SearchedItemUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("ID", _id)
        .Add("IndexInGroupWithSameID", _indexInGroupWithSameID)
        .Add("_isFound", _isFound)
        .Add("_isMarked", _isMarked);
}
}
