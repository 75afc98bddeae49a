/*
 * Describes tweens and hands them over to be run. A Tween owns one timeline, which the With and On
 * calls change in place before passing the Tween on. Play, Sequence and Together take that
 * timeline out, and describing the emptied Tween throws. Play gives the timeline to the engine's
 * runner and returns a handle that can stop it. Awaiting builds on Play: a coroutine keeps the
 * handle and looks once a frame whether the timeline still runs.
 */
#include "engine/animation/Tween.h"

#include "engine/Engine.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/TweenRunner.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
using Detail::Timeline;
using Detail::TimelineGroup;

/// Weak, so that a subscription kept after the end does not keep what the callbacks captured.
class TimelineHandle final : public IActivity
{
public:
    explicit TimelineHandle(std::weak_ptr<Timeline> timeline) : _timeline{std::move(timeline)} {}

    void Stop() noexcept override
    {
        // The locked pointer keeps the timeline alive until Kill returns, even if a callback drops
        // the last other owner.
        if (const auto timeline = _timeline.lock())
            timeline->Kill();
    }

    bool IsRunning() const override
    {
        const auto timeline = _timeline.lock();
        return timeline && timeline->IsRunning();
    }

private:
    std::weak_ptr<Timeline> _timeline;
};

template <class T>
class ValueTimeline final : public Timeline
{
public:
    ValueTimeline(std::function<T()> get, std::function<void(T)> set, T to, Seconds duration)
        : Timeline{duration}, _get{std::move(get)}, _set{std::move(set)}, _to{to}
    {
    }

    // Empty until a start is given or read. Later rounds reuse what is here.
    std::optional<T> From;

private:
    void ShowGivenStart() override
    {
        if (From)
            ShowAmount(0);
    }

    void Show(Seconds time) override
    {
        // From the full length on, the amount is exactly 1 and skips the ease, so rounding cannot
        // miss the end. A length of 0 takes that branch too and is not divided by. Halfway, at 0.1
        // s of 0.2 s, the ease gets 0.5.
        ShowAmount(time < RoundLength() ? Eased(EffectiveEase(), static_cast<float>(time / RoundLength())) : 1);
    }

    void ShowAmount(float amount)
    {
        // A failure ends here, so it does not break the loop that advances the other tweens.
        try
        {
            // With a given start the getter is not called, which is why TweenValue can pass a null
            // one.
            if (!From)
                From = _get();
            _set(Interpolate(*From, _to, amount));
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
            Kill();
        }
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _to;
};

Subscription HandleOf(const std::shared_ptr<Timeline>& timeline)
{
    return Subscription{std::make_shared<TimelineHandle>(timeline)};
}

Task<> PlayToEnd(Tween tween)
{
    // This lives in the coroutine's frame, so a task destroyed early takes the tween with it.
    const Subscription playing = std::move(tween).Play();
    // Waiters of a phase wake after its work, so an end reached by this frame's advance is seen in
    // the same frame.
    co_await FrameWait{FramePhase::Tweens, [&playing] { return !playing.IsRunning(); }, {}};
}

Task<> PlayUnlessCanceled(Tween tween, CancellationToken token)
{
    // Checked before Play, so that a token cancelled beforehand leaves the start value unset.
    token.ThrowIfCancellationRequested();
    co_await PlayToEnd(std::move(tween)).WithCancellation(std::move(token));
}
}

Tween Tween::WithEase(Ease ease) &&
{
    Described().OwnEase = ease;
    return std::move(*this);
}

Tween Tween::WithLoops(int rounds, LoopKind kind) &&
{
    // Endless is the one negative count let through: 0 and -3 both become 1 round.
    Described().Rounds = rounds == Endless ? Endless : std::max(rounds, 1);
    Described().Loop = kind;
    return std::move(*this);
}

Tween Tween::WithTarget(Object& target) &&
{
    // Adds to the targets set before, and does not replace them.
    Described().Targets.emplace_back(&target);
    return std::move(*this);
}

Tween Tween::Within(CompositeDisposable& scope) &&
{
    scope.Add(HandleOf(_timeline));
    return std::move(*this);
}

Tween Tween::OnUpdate(std::function<void()> callback) &&
{
    // A second callback of the same kind replaces the first, here and in the three methods below.
    Described().OnUpdate = std::move(callback);
    return std::move(*this);
}

Tween Tween::OnStepComplete(std::function<void()> callback) &&
{
    Described().OnStepComplete = std::move(callback);
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> callback) &&
{
    Described().OnComplete = std::move(callback);
    return std::move(*this);
}

Tween Tween::OnKill(std::function<void()> callback) &&
{
    Described().OnKill = std::move(callback);
    return std::move(*this);
}

Subscription Tween::Play() &&
{
    const std::shared_ptr<Timeline> timeline = Release();
    CurrentEngine().Tweens().Run(timeline);
    return HandleOf(timeline);
}

Task<> Tween::PlayAsync(CancellationToken token) &&
{
    // The tween moves into the coroutine by value, as the temporary it was called on may be gone
    // before the task ends.
    return PlayUnlessCanceled(std::move(*this), std::move(token));
}

Timeline& Tween::Described() const
{
    if (!_timeline)
        throw std::logic_error{"A tween can only be used once"};
    return *_timeline;
}

std::shared_ptr<Timeline> Tween::Release()
{
    // Called for its exception alone. The move below then leaves the pointer null, which marks the
    // tween as used.
    static_cast<void>(Described());
    return std::move(_timeline);
}

template <Interpolable T>
ValueTween<T>::ValueTween(std::function<T()> get, std::function<void(T)> set, T to, Seconds duration, Object* target)
    : Tween{std::make_shared<ValueTimeline<T>>(std::move(get), std::move(set), to, duration)}
{
    if (target)
        Described().Targets.emplace_back(target);
}

template <Interpolable T>
Tween ValueTween<T>::From(T value) &&
{
    // The cast holds because the constructor made this very type. The With and On calls return a
    // plain Tween, so From has to come before them in a chain.
    static_cast<ValueTimeline<T>&>(Described()).From = value;
    return std::move(*this);
}

// The members are defined in this file, so a further value type needs a line here to link.
template class ValueTween<int>;
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Vector4>;
template class ValueTween<Color>;

Tween Sequence(std::vector<Tween> members)
{
    Seconds end{};
    for (const Tween& member : members)
    {
        // Lengths of 0.2, 0.3 and 0.1 s get delays of 0, 0.2 and 0.5 s. As `end` is replaced and
        // not added to, Duration has to include the delay just set.
        member.Described().Delay += end;
        end = member.Described().Duration();
    }
    return Together(std::move(members));
}

Tween Together(std::vector<Tween> members)
{
    std::vector<std::shared_ptr<Timeline>> timelines;
    for (Tween& member : members)
        timelines.push_back(member.Release());
    return Tween{std::make_shared<TimelineGroup>(timelines)};
}

Tween Interval(Seconds length)
{
    return Tween{std::make_shared<TimelineGroup>(std::vector<std::shared_ptr<Timeline>>{}, length)};
}

Tween Callback(std::function<void()> callback)
{
    // The call is the completion of an empty pause, so a further OnComplete on the result would
    // replace it.
    return Interval({}).OnComplete(std::move(callback));
}

void KillTweensOf(const Object& target)
{
    CurrentEngine().Tweens().KillThoseOf(target);
}
}
