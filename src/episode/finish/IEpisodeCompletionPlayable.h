#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// Something that the level-complete window waits for. A feature takes part by being bound under this interface.
class IEpisodeCompletionPlayable
{
public:
    virtual ~IEpisodeCompletionPlayable() = default;

    /// True when it has nothing more to play for the finished episode.
    virtual ReadOnlyReactiveProperty<bool> PlayableCompleted() const = 0;
};
}
