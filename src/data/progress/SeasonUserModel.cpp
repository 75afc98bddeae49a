/*
 * Tracks which episode of a season comes next and saves that number with the season's ID and
 * episode state. The setter and the step after reading a save share one lower limit.
 */
#include "data/progress/SeasonUserModel.h"

#include "data/progress/SaturatingIncrement.h"
#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
void SeasonUserModelBase::SetEpisodeNumber(int episodeNumber)
{
    // Lifts anything below the first episode: 0 or -3 becomes 1, and 5 stays 5.
    _episodeNumber = std::max(episodeNumber, FirstEpisode);
}

int SeasonUserModelBase::CompleteEpisode()
{
    // The episode is completed before the number moves on, so code that runs inside this call
    // still sees the old number. From 7 the method then returns 8.
    EpisodeUserModel()->Complete();
    _episodeNumber = SaturatingIncrement(_episodeNumber);
    return _episodeNumber;
}

void SeasonUserModelBase::DeclareMembers(JsonMembers& members)
{
    members.AddRequired("SeasonID", _seasonID).Add("EpisodeNumber", _episodeNumber);
}

void SeasonUserModelBase::OnRead()
{
    // There is no scene for an episode before the first, so the season could never be played again.
    SetEpisodeNumber(_episodeNumber);
}

// The base class cannot be built without an ID, so it is taken from the JSON up front.
SeasonUserModel::SeasonUserModel(const JsonReader& json) : SeasonUserModel{json.Take<std::string>("SeasonID")} {}

void SeasonUserModel::DeclareMembers(JsonMembers& members)
{
    SeasonUserModelBase::DeclareMembers(members);
    members.Add("_episodeUserModelBase", _episodeUserModelBase);
}
}
