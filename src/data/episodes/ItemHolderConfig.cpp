/*
 * Builds producer configs and names the members that JSON carries.
 */
#include "data/episodes/ItemHolderConfig.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
// With a count of 5, AnimatorTap gets a TotalCount of 1 and MoveToPoint keeps 5.
ProducerConfig::ProducerConfig(std::string id, std::string searchedItemId, Data::ProducingType producingType, int count,
                               Data::UserInteractionType userInteractionType)
    : _id{std::move(id)}, _searchedItemId{std::move(searchedItemId)}, _producingType{producingType},
      _userInteractionType{userInteractionType}, _totalCount{producingType == ProducingType::AnimatorTap ? 1 : count}
{
}

void ProducerConfig::DeclareMembers(JsonMembers& members)
{
    members.Add("ID", _id).Add("SearchedItemId", _searchedItemId);
}
}
