/*
 * Chooses a trigger's concrete class from the members that its JSON object has, and names the
 * members that an episode's trigger reads.
 */
#include "tutorials/definitions/TutorialTriggers.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Tutorials
{
std::shared_ptr<ITutorialTrigger> ITutorialTrigger::FromJson(const JsonReader& json)
{
    return TutorialJsonConverter::Read(json);
}

void TutorialTriggerEpisode::DeclareMembers(JsonMembers& members)
{
    members.Add("Season", Season).Add("Episode", Episode).Add("FoundItems", FoundItems);
}

std::shared_ptr<ITutorialTrigger> TutorialJsonConverter::Read(const JsonReader& json)
{
    // An object with only "Season" falls through to the empty trigger, and "FoundItems" has no say
    // in the choice.
    if (json.Value().Find("Season") && json.Value().Find("Episode"))
        return json.ReadShared<TutorialTriggerEpisode>();
    return json.ReadShared<TutorialTriggerEmpty>();
}
}
