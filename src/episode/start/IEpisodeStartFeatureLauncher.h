#pragma once

#include "engine/async/Task.h"
#include "episode/model/IEpisodeModel.h"

namespace Vasker::Episode
{
/// Something to show before the player starts searching. A feature takes part by being bound under this interface, in
/// the project's container or the game scene's.
class IEpisodeStartFeatureLauncher
{
public:
    virtual ~IEpisodeStartFeatureLauncher() = default;

    /// The lowest goes first.
    virtual int Order() const = 0;

    /// The next feature waits for it. The task belongs to the game scene, and is destroyed where it waits if that goes.
    virtual Task<> InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken token) = 0;
};
}
