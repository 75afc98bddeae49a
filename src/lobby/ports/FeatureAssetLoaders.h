#pragma once

#include "data/episodes/EpisodeSettings.h"
#include "engine/async/Task.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
// A feature has its own assets loaded before a scene starts by binding a loader under one of these, in the project's
// container.

class ILobbyFeatureAssetLoader
{
public:
    virtual ~ILobbyFeatureAssetLoader() = default;

    virtual Task<> Preload() = 0;

    /// Comes when the lobby is left.
    virtual void ReleaseAll() = 0;
};

class IGameSceneFeatureAssetLoader
{
public:
    virtual ~IGameSceneFeatureAssetLoader() = default;

    /// Comes before each episode.
    virtual Task<> Preload(SharedEpisodeSettings episodeSettings) = 0;

    /// Leaving the game scene does not call it: the feature does, when it has finished with its assets.
    virtual void ReleaseAll() = 0;
};
}
