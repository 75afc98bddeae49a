#pragma once

#include "engine/async/Task.h"
#include "episode/model/IEpisodeModel.h"

namespace Vasker::Episode
{
class IGameSceneEntryPoint
{
public:
    virtual ~IGameSceneEntryPoint() = default;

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
