#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
class IGamePauseProvider
{
public:
    virtual ~IGamePauseProvider() = default;

    /// True while a lesson runs or a window is open. Nothing stops by itself: a feature that cares holds its timers.
    virtual ReadOnlyReactiveProperty<bool> IsPaused() const = 0;
};
}
