/*
 * Registers the goals panel's root as a scene type and declares its references by name, so the
 * names here must match those in the scene's data.
 */
#include "episode/goals/GoalViewsContainer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<GoalViewsContainer> Registration;
}

void GoalViewsContainer::DeclareFields(FieldList& fields)
{
    fields.Add("GoalViewItemPrefab", GoalViewItemPrefab)
        .Add("GoalViewItemCollection", GoalViewItemCollection)
        .Add("ItemsRoot", ItemsRoot)
        .Add("ScrollRect", ScrollRect)
        .Add("FoundObjectsCount", FoundObjectsCount)
        .Add("EpisodeName", EpisodeName);
}
}
