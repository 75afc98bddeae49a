#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

#include <string>

namespace Vasker::Engine
{
class Animator;
}

namespace Vasker::Core
{
inline namespace AnimatorExtensions
{
bool HasParameter(const Animator& animator, std::string_view paramName);
bool HasAnimation(const Animator& animator, std::string_view animationName);

/// 0 when the layer plays nothing.
Seconds CurrentClipDuration(const Animator& animator, int layer = 0);

/// 0 when there is no such clip.
Seconds ClipDurationByAnimationName(const Animator& animator, std::string_view name);

// Each of these waits in game time. An animator that is destroyed meanwhile is no failure.

/// Plays that state and waits for as long as its clip lasts. An unknown name only logs a warning.
Task<> PlayAnimationAsync(Ref<Animator> animator, std::string animationName, CancellationToken token = {});

/// Sets the trigger and waits for as long as the clip lasts that plays a frame later.
Task<> SetTriggerAsync(Ref<Animator> animator, std::string triggerName, CancellationToken token = {});

/// Lets the animator run for the length of its clip. A cancellation leaves it enabled.
Task<> EnableAndDisableOnFinishAnim(Ref<Animator> animator, CancellationToken token = {});

/// Waits until the layer has fully entered that state and, unless it loops, has played it to its end. With
/// `waitExitTransition`, also until it has fully left it.
Task<> WaitForStateCompleted(Ref<Animator> animator, std::string stateName, int layer = 0,
                             bool waitExitTransition = false, CancellationToken token = {});
}
}
