#pragma once

#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/device/Analytics.h"
#include "shell/scenes/EpisodeSettingsFactory.h"

namespace Vasker::Shell
{
/// An episode in the publisher's terms: the chapter's number is the mission's ID, and the episode's its name.
class MissionEventArgsFactory
{
public:
    MissionEventArgsFactory(const IUserDataProvider<GameProgressUserModel>& progress,
                            const IEpisodeSettingsFactory& settings)
        : _progress{progress}, _settings{settings}
    {
    }

    /// Throws for any game mode but Classic.
    MissionArguments CreateMissionEventArgs(const IEpisodeSettings& episodeSettings) const;

    /// Of the episode that is next in the chapter unlocked last. Absent, with a warning, when the tables no longer
    /// hold that chapter.
    std::optional<MissionArguments> CreateLatestMissionEventArgs() const;

private:
    const IUserDataProvider<GameProgressUserModel>& _progress;
    const IEpisodeSettingsFactory& _settings;
};
}
