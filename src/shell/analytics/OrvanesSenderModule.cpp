/*
 * Turns game messages into calls to the publisher's analytics. TrySendEvent finds the message's
 * concrete type and picks the call, and the factory supplies the mission, from the message's own
 * episode or, for lessons in the lobby, from the player's progress. A message of no listed type is
 * dropped silently. Nothing is remembered between calls.
 */
#include "shell/analytics/OrvanesSenderModule.h"

#include "core/extensions/StringExtensions.h"
#include "shell/analytics/TutorialAnalyticsModel.h"
#include "shell/devmode/DevModeMessages.h"
#include "tutorials/service/TutorialMessages.h"

namespace Vasker::Shell
{
namespace
{
constexpr int LessonStarted = 0;
constexpr int LessonPassed = 1;
}

void OrvanesSenderModule::TrySendEvent(const IAnalyticsEventMessage& analyticsEventMessage)
{
    // A pointer, because dynamic_cast then gives null for a type that does not match, where a
    // reference would throw.
    const IAnalyticsEventMessage* const message = &analyticsEventMessage;
    // The first match wins, so a message that fits two branches is reported once. A type derived
    // from a listed one needs its branch above that one to be told apart.
    if (const auto* started = dynamic_cast<const MessageEpisodeStarted*>(message))
        _analytics.MissionStarted(MissionOf(*started));
    else if (const auto* solved = dynamic_cast<const MessageEpisodeSolved*>(message))
        _analytics.MissionCompleted(MissionOf(*solved));
    else if (const auto* abandoned = dynamic_cast<const MessageEpisodeAbandoned*>(message))
        _analytics.MissionAbandoned(MissionOf(*abandoned));
    else if (const auto* begunInEpisode = dynamic_cast<const TutorialGameplayStartedMessage*>(message))
        SendLessonStep(MissionOf(*begunInEpisode), begunInEpisode->Type, LessonStarted);
    else if (const auto* passedInEpisode = dynamic_cast<const TutorialGameplayPassedMessage*>(message))
        SendLessonStep(MissionOf(*passedInEpisode), passedInEpisode->Type, LessonPassed);
    else if (const auto* begunInLobby = dynamic_cast<const TutorialStartedMessage*>(message))
        SendLessonStep(_missions.CreateLatestMissionEventArgs(), begunInLobby->Type, LessonStarted);
    else if (const auto* passedInLobby = dynamic_cast<const TutorialPassedMessage*>(message))
        SendLessonStep(_missions.CreateLatestMissionEventArgs(), passedInLobby->Type, LessonPassed);
    else if (const auto* booster = dynamic_cast<const MessageBoosterApplied*>(message))
        SendPowerUp(*booster);
    else if (const auto* devMode = dynamic_cast<const IMessageDevMode*>(message))
        _analytics.DebugEvent(ToSnakeCase(devMode->Placement()));
}

// Throws for an episode outside the Classic mode, and the exception leaves TrySendEvent.
MissionArguments OrvanesSenderModule::MissionOf(const IEpisodeProgressionMessage& message) const
{
    return _missions.CreateMissionEventArgs(*message.EpisodeSettings());
}

// Calls from within an episode pass a plain value, which converts to a filled optional. It can be
// empty only for lobby lessons, when the tables lack the latest chapter.
void OrvanesSenderModule::SendLessonStep(const std::optional<MissionArguments>& mission, TutorialType type,
                                         int stepCount)
{
    const TutorialAnalyticsModel lesson{.tutorial_name = ToSnakeCase(NameOf(type)), .step_count = stepCount};
    // A step is reported as part of a mission, so without one it is skipped. The lesson travels as
    // JSON text in a single field.
    if (mission)
        _analytics.MissionStep(*mission, "ftue", {{"mission_data", lesson.ToString()}});
}

void OrvanesSenderModule::SendPowerUp(const MessageBoosterApplied& message)
{
    const MissionArguments mission = _missions.CreateMissionEventArgs(*message.EpisodeModel->EpisodeSettings());
    // This event takes the mission's ID as text, so chapter 3 becomes "3".
    _analytics.PowerUpUsed({.MissionId = std::to_string(mission.Id),
                            .MissionType = mission.Type,
                            .MissionName = mission.Name,
                            .MissionAttempt = mission.Attempt.value_or(1),
                            .PowerUpName = ToSnakeCase(NameOf(message.BoosterType))});
}
}
