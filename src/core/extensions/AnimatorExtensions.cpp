/*
 * Starts animations and lets coroutines wait for them. An animator can be destroyed while a
 * coroutine is suspended, so it is held by Ref and tested again before any use after a wait; once
 * it is gone, the coroutine ends without an error. The methods that start something need it to
 * exist when they begin.
 */
#include "core/extensions/AnimatorExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"

namespace Vasker::Core::inline AnimatorExtensions
{
namespace
{
Task<> WaitForNextClip(Ref<Animator> animator, CancellationToken token)
{
    // The length is read a frame later, since at once it could still be that of the previous
    // state.
    co_await NextFrame(token);
    if (const Seconds duration = animator ? CurrentClipDuration(*animator) : 0s; duration > 0s)
        co_await Delay(duration, token);
}

/// Asks at once too, since a state's end may be there to see for this frame alone.
Task<> WaitUnlessGone(Ref<Animator> animator, std::function<bool()> condition, CancellationToken token)
{
    // Without this, a condition that already holds would hide a cancellation, as WaitUntil is then
    // never reached.
    token.ThrowIfCancellationRequested();
    // The animator is tested first, because the conditions passed in dereference it unchecked.
    const auto isOver = [&] { return !animator || condition(); };
    if (!isOver())
        co_await WaitUntil(isOver, token);
}
}

bool HasParameter(const Animator& animator, std::string_view paramName)
{
    return animator.HasParameter(paramName);
}

bool HasAnimation(const Animator& animator, std::string_view animationName)
{
    return animator.LengthOf(animationName).has_value();
}

Seconds CurrentClipDuration(const Animator& animator, int layer)
{
    return animator.CurrentState(layer).Length;
}

Seconds ClipDurationByAnimationName(const Animator& animator, std::string_view name)
{
    return animator.LengthOf(name).value_or(0s);
}

Task<> PlayAnimationAsync(Ref<Animator> animator, std::string animationName, CancellationToken token)
{
    if (!HasAnimation(*animator, animationName))
    {
        Log::Warning("Animation '{}' not found in Animator.", animationName);
        co_return;
    }
    animator->Play(animationName);
    co_await WaitForNextClip(animator, token);
}

Task<> SetTriggerAsync(Ref<Animator> animator, std::string triggerName, CancellationToken token)
{
    animator->SetTrigger(triggerName);
    co_await WaitForNextClip(animator, token);
}

Task<> EnableAndDisableOnFinishAnim(Ref<Animator> animator, CancellationToken token)
{
    animator->SetEnabled(true);
    co_await NextFrame(token);
    co_await Delay(animator ? CurrentClipDuration(*animator) : 0s, token);
    if (animator)
        animator->SetEnabled(false);
}

Task<> WaitForStateCompleted(Ref<Animator> animator, std::string stateName, int layer, bool waitExitTransition,
                             CancellationToken token)
{
    const auto state = [&] { return animator->CurrentState(layer); };
    const auto isSteady = [&] { return !animator->IsInTransition(layer); };
    const auto isInState = [&] { return isSteady() && state().Name == stateName; };
    // A looping state counts as played at once; otherwise a NormalizedTime of 0.6 keeps waiting
    // and 1 ends it.
    const auto isPlayed = [&] { return state().Name == stateName && (state().Loops || state().NormalizedTime >= 1); };

    co_await WaitUnlessGone(animator, isInState, token);
    co_await WaitUnlessGone(animator, isPlayed, token);
    if (!waitExitTransition)
        co_return;
    // isInState turns false as soon as a transition begins. Waiting for isSteady alone could end
    // at once, while the animator is still at rest in the state.
    co_await WaitUnlessGone(animator, std::not_fn(isInState), token);
    co_await WaitUnlessGone(animator, isSteady, token);
}
}
