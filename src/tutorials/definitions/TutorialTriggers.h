#pragma once

#include "tutorials/Prelude.h"

#include <memory>

namespace Vasker::Engine
{
class JsonMembers;
class JsonReader;
}

namespace Vasker::Tutorials
{
/// When a lesson is due.
class ITutorialTrigger
{
public:
    virtual ~ITutorialTrigger() = default;

    virtual void DeclareMembers(JsonMembers& members) = 0;
    static std::shared_ptr<ITutorialTrigger> FromJson(const JsonReader& json);
};

class TutorialTriggerEpisode final : public ITutorialTrigger
{
public:
    void DeclareMembers(JsonMembers& members) override;

    // Both count from 1.
    int Season = 0;
    int Episode = 0;

    /// Exactly so many, in the whole episode.
    int FoundItems = 0;
};

/// A lobby lesson's, whose moment the lobby's launcher knows.
class TutorialTriggerEmpty final : public ITutorialTrigger
{
public:
    void DeclareMembers(JsonMembers&) override {}
};

/// An object with both "Season" and "Episode" is an episode's trigger, and any other the empty one.
struct TutorialJsonConverter
{
    static std::shared_ptr<ITutorialTrigger> Read(const JsonReader& json);
};
}
