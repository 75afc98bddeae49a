#pragma once

#include "engine/async/Task.h"
#include "episode/model/IEpisodeModel.h"

namespace Vasker::Episode
{
class IGameSceneEntryPoint
{
public:
    virtual ~IGameSceneEntryPoint() = default;

    /// Does ahead, while the episode waits to begin, what a Start of it would otherwise do in its own frame. Start
    /// works without it, and what it starts is the same.
    virtual void Prepare(const IEpisodeSettings& episodeSettings) = 0;

    /// Replaces the running episode, if there is one. The new one's assets must be loaded. Fails with whatever fails.
    virtual Task<> Start(SharedEpisodeSettings episodeSettings) = 0;
};

class ILaunchedEpisodeModelProvider
{
public:
    virtual ~ILaunchedEpisodeModelProvider() = default;

    /// Null before the scene's first episode.
    virtual SharedEpisodeModel EpisodeModel() const = 0;
};
}
