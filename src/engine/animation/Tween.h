#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Interpolate.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace Vasker::Engine
{
namespace Detail
{
class Timeline;
}

enum class LoopKind
{
    /// Every round starts from the start values.
    Restart,
    /// Every second round runs backwards, without the callbacks of a sequence's members.
    Yoyo
};

/// A number of rounds.
constexpr int Endless = -1;

/// The description of a change over game time. Nothing happens until it is played, given to a scope or awaited:
///
///     _fade = TweenAlpha(*_group, 0, 0.25s).WithEase(Ease::InExpo).OnComplete(onClosed).Play();
///     TweenScale(badge, 1.15f, 0.6s).WithLoops(Endless, LoopKind::Yoyo).AddTo(badge.WhileActive());
///     co_await Sequence(TweenScale(icon, 1.2f, 0.2s), Interval(0.3s), TweenScale(icon, 0, 0.1s));
///
/// It ends in the frame in which a Delay of its length would. It either completes, with exactly its end value, or is
/// killed where it stands: by its owner, by KillTweensOf, or because its target is gone. A sequence and its members
/// are killed as one.
///
/// A callback may do anything, and its failure is logged. A failure of a getter or setter also kills the tween.
class [[nodiscard]] Tween
{
public:
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&&) noexcept = default;

    /// In place of the default ease. On a sequence, for the members that have none of their own.
    Tween WithEase(Ease ease) &&;

    /// `rounds` counts each direction, so there and back are 2.
    Tween WithLoops(int rounds, LoopKind kind = LoopKind::Restart) &&;

    /// What it animates: it goes with that object, and KillTweensOf finds it by it. The short-hands set their own.
    Tween WithTarget(Object& target) &&;

    /// Lets `scope` kill it too: for an awaited tween that must not outlast, say, its node's WhileActive.
    Tween Within(CompositeDisposable& scope) &&;

    /// After each change of its values.
    Tween OnUpdate(std::function<void()> callback) &&;

    /// After each round.
    Tween OnStepComplete(std::function<void()> callback) &&;

    /// A tween that is played calls exactly one of these two.
    Tween OnComplete(std::function<void()> callback) &&;
    Tween OnKill(std::function<void()> callback) &&;

    Subscription Play() &&;
    void AddTo(CompositeDisposable& scope) && { scope.Add(std::move(*this).Play()); }

    /// Plays it for as long as the task lives. Cancelling `token` kills it and throws OperationCanceled at once.
    /// Killed in any other way, it lets the task go on after the next tweens of a frame, never inside the killer.
    Task<> PlayAsync(CancellationToken token = {}) &&;
    Detail::TaskAwaiter<void> operator co_await() && { return std::move(*this).PlayAsync().operator co_await(); }

protected:
    explicit Tween(std::shared_ptr<Detail::Timeline> timeline) : _timeline{std::move(timeline)} {}

    /// Throws for a tween that has been played or put into a sequence.
    Detail::Timeline& Described() const;

private:
    friend Tween Sequence(std::vector<Tween> members);
    friend Tween Together(std::vector<Tween> members);
    friend Tween Interval(Seconds length);

    std::shared_ptr<Detail::Timeline> Release();

    std::shared_ptr<Detail::Timeline> _timeline;
};

/// A tween of one value. `get` gives the start value, and is asked once, when the tween's turn has come.
template <Interpolable T>
class [[nodiscard]] ValueTween : public Tween
{
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to, Seconds duration, Object* target = nullptr);

    /// Starts from `value` instead. Unless the tween has to wait for its turn, playing it sets that value at once.
    Tween From(T value) &&;
};

/// Hands `set` the values from `from` to `to`.
template <Interpolable T>
Tween TweenValue(T from, T to, Seconds duration, std::type_identity_t<std::function<void(T)>> set)
{
    return ValueTween<T>{nullptr, std::move(set), to, duration}.From(from);
}

/// One after the other.
Tween Sequence(std::vector<Tween> members);

/// All at once, until the last has ended. A member that is a sequence opening with an Interval starts that much later.
Tween Together(std::vector<Tween> members);

/// A pause in a sequence.
Tween Interval(Seconds length);

/// A call in a sequence.
Tween Callback(std::function<void()> callback);

/// Kills every running tween of `target`, and every sequence that holds one.
void KillTweensOf(const Object& target);

namespace Detail
{
template <class... Tweens>
std::vector<Tween> ListOf(Tweens... tweens)
{
    std::vector<Tween> list;
    (list.push_back(std::move(tweens)), ...);
    return list;
}
}

Tween Sequence(std::derived_from<Tween> auto... members)
{
    return Sequence(Detail::ListOf(std::move(members)...));
}

Tween Together(std::derived_from<Tween> auto... members)
{
    return Together(Detail::ListOf(std::move(members)...));
}
}
