#pragma once

#include "data/seasons/GameModeType.h"
#include "episode/Prelude.h"

#include <string>

namespace Vasker::Episode
{
/// Brings up a season's current episode, and unlocks the season if it has no progress yet. Both calls return at once,
/// and are ignored while another move between scenes or episodes is under way.
class IEpisodeLauncher
{
public:
    virtual ~IEpisodeLauncher() = default;

    /// From the lobby.
    virtual void LaunchSeason(GameModeType gameModeType, const std::string& season) = 0;

    /// From the game scene, which stays.
    virtual void LaunchSeasonInSameScene(GameModeType gameModeType, const std::string& season) = 0;
};

struct LobbyScenePayload
{
};

class ILobbyLauncher
{
public:
    virtual ~ILobbyLauncher() = default;

    /// Closes every window and releases the episode's assets at once. The game scene goes some frames later.
    virtual void EnterLobby(LobbyScenePayload payload = {}) = 0;
};
}
