/*
 * Holds and saves the items of the current episode, and swaps them for an empty set on completion.
 */
#include "data/progress/EpisodeUserModel.h"

#include "core/errors/Errors.h"
#include "data/progress/SaturatingIncrement.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void EpisodeUserModelBase::SetEpisodeItemsUserModel(const std::shared_ptr<IEpisodeItemsUserModel>& items)
{
    // Null fails this cast too. The member is assigned only after the check, so a refused call
    // leaves the old items in place.
    auto savable = std::dynamic_pointer_cast<Items>(items);
    if (!savable)
        throw InvalidCast{"The items of an episode must be an EpisodeItemsUserModel"};
    _episodeItemsUserModel = std::move(savable);
}

void EpisodeUserModelBase::Complete()
{
    // Makes a new object instead of clearing the old one, which others may still hold.
    _episodeItemsUserModel = std::make_shared<Items>();
    OnComplete();
}

void EpisodeUserModelBase::DeclareMembers(JsonMembers& members)
{
    members.Add("_episodeItemsUserModel", _episodeItemsUserModel);
}

void EpisodeUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("Number", _number);
    // Without this call the items would be left out of the save.
    EpisodeUserModelBase::DeclareMembers(members);
}

void EpisodeUserModel::OnComplete()
{
    _number = SaturatingIncrement(_number);
}
}
