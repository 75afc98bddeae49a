/*
 * Messages that tell of a lesson's start and its passing, in a plain pair and a pair that also
 * carries the episode's model. The passed ones are one-time events, whose ID is what the save is
 * asked about before a lesson runs.
 */
#pragma once

#include "data/events/OneTimeEventsProvider.h"
#include "engine/base/EnumNames.h"
#include "episode/model/EpisodeMessages.h"
#include "lobby/ports/Tutorials.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
inline namespace TutorialMessageExtension
{
/// Under which a saved game records that lesson as passed.
inline std::string OneTimeEventID(TutorialType type)
{
    // The type Zoom, named "Zoom", gives "ZoomPassed". Renaming an enum value changes its ID, so
    // lessons already passed under the old name would no longer be found.
    return std::string{NameOf(type)} + "Passed";
}
}

class TutorialStartedMessage final : public IAnalyticsEventMessage
{
public:
    explicit TutorialStartedMessage(TutorialType type) : Type{type} {}

    const TutorialType Type;
};

// Being a one-time event, it can be handed to the events provider both to ask whether the lesson
// has passed and to record it.
class TutorialPassedMessage final : public Implements<IAnalyticsEventMessage, IOneTimeEvent>
{
public:
    explicit TutorialPassedMessage(TutorialType type) : Type{type} {}

    std::string ID() const override { return OneTimeEventID(Type); }

    const TutorialType Type;
};

// Has no ID, unlike the passed message, so nothing about a start is recorded as done.
class TutorialGameplayStartedMessage final : public EpisodeMessage<IAnalyticsEventMessage>
{
public:
    TutorialGameplayStartedMessage(TutorialType type, SharedEpisodeModel episodeModel)
        : EpisodeMessage{std::move(episodeModel)}, Type{type}
    {
    }

    const TutorialType Type;
};

/// Comes twice for a lesson that records itself before its closing pause.
class TutorialGameplayPassedMessage final : public EpisodeMessage<IAnalyticsEventMessage, IOneTimeEvent>
{
public:
    TutorialGameplayPassedMessage(TutorialType type, SharedEpisodeModel episodeModel)
        : EpisodeMessage{std::move(episodeModel)}, Type{type}
    {
    }

    // The same ID as in TutorialPassedMessage, so it does not matter which of the two recorded the
    // lesson.
    std::string ID() const override { return OneTimeEventID(Type); }

    const TutorialType Type;
};
}
