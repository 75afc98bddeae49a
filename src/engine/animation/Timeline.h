#pragma once

#include "engine/animation/Tween.h"

#include <span>

namespace Vasker::Engine::Detail
{
/// What stands behind a Tween: its delay, its rounds and its callbacks. A subclass says what happens in one round.
///
/// Timelines nest, and a tree of them lives and ends as one. Its runner keeps the root in memory until the next
/// frame's tweens, so a callback may kill the very timeline that calls it.
class Timeline
{
public:
    virtual ~Timeline();

    /// With its delay and all its rounds; infinite when it is endless.
    Seconds Duration() const;

    /// Whether the tree has neither completed nor been killed.
    bool IsRunning() const { return _parent ? _parent->IsRunning() : !_isKilled && !_isComplete; }
    bool Animates(const Object& target) const;

    /// For a root, once.
    void Start();

    /// Goes forward to `time` from its own start, running every callback on the way.
    void Advance(Seconds time);

    /// Ends the whole tree where it stands.
    void Kill() noexcept;

    Seconds Delay{};
    int Rounds = 1;
    LoopKind Loop = LoopKind::Restart;
    std::optional<Ease> OwnEase;
    std::vector<Ref<Object>> Targets;
    std::function<void()> OnUpdate;
    std::function<void()> OnStepComplete;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;

protected:
    explicit Timeline(Seconds roundLength);

    Seconds RoundLength() const { return _roundLength; }
    Ease EffectiveEase() const;

    /// Shows a start value that was given, so that nothing else is drawn before the first step.
    virtual void ShowGivenStart() {}

    /// Sets the values for `time` into a round; a negative time is before it.
    virtual void Show(Seconds time) = 0;

private:
    friend class TimelineGroup;

    /// The same while going forward, when callbacks are due.
    virtual void AdvanceRound(Seconds time) { Show(time); }
    virtual std::span<const std::shared_ptr<Timeline>> Members() const { return {}; }

    bool HasLostTarget() const;
    bool RunsBackwards(int round) const { return Loop == LoopKind::Yoyo && round % 2 == 1; }
    void Prime();
    void FinishRound();
    void Pose(Seconds time);
    void RewindMembers();
    void Call(const std::function<void()>& callback) const;
    void ReportKill() const;
    void Uncount();

    Timeline* _parent = nullptr;
    Seconds _roundLength;
    int _round = 0;
    bool _isCounted = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

/// Timelines that run side by side, each after its own delay.
class TimelineGroup final : public Timeline
{
public:
    /// A round lasts until the last member has ended, and at least `leastLength`.
    explicit TimelineGroup(const std::vector<std::shared_ptr<Timeline>>& members, Seconds leastLength = {});

private:
    void ShowGivenStart() override;
    void Show(Seconds time) override;
    void AdvanceRound(Seconds time) override;
    std::span<const std::shared_ptr<Timeline>> Members() const override { return _members; }

    /// The first moment after `time` at which a member starts or ends.
    Seconds NextEventAfter(Seconds time) const;

    /// In the order they start.
    std::vector<std::shared_ptr<Timeline>> _members;

    /// How far this round has gone forward; negative before it has.
    Seconds _reached{-1};
};
}
