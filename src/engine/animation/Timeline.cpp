/*
 * Runs trees of timelines forward and calls their callbacks. Start is called on the root, then
 * Advance with its time; a round goes to Show or AdvanceRound, where a group passes it on to its
 * members. Advance runs callbacks, while Pose merely sets values, for backward rounds and for
 * putting a group back to its start. Kill climbs to the root, and ReportKill goes down again.
 * Between Start and its end the root is counted in Live.Tweens.
 */
#include "engine/animation/Timeline.h"

#include "engine/Engine.h"
#include "engine/animation/TweenRunner.h"
#include "engine/base/LiveCounts.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vasker::Engine::Detail
{
namespace
{
/// Sixty frames of 1/60 s count as a second, whichever way their sum was rounded.
constexpr Seconds Tolerance{1e-6};
constexpr Seconds Never{std::numeric_limits<double>::infinity()};

Seconds EndOfLast(const std::vector<std::shared_ptr<Timeline>>& members, Seconds least)
{
    for (const auto& member : members)
        least = std::max(least, member->Duration());
    return least;
}
}

Timeline::Timeline(Seconds roundLength) : _roundLength{std::max(Seconds{}, roundLength)} {}

Timeline::~Timeline()
{
    Uncount();
}

Seconds Timeline::Duration() const
{
    return Rounds == Endless ? Never : Delay + _roundLength * Rounds;
}

bool Timeline::Animates(const Object& target) const
{
    return std::ranges::count(Targets, &target, &Ref<Object>::Get) > 0 ||
           std::ranges::any_of(Members(), [&target](const auto& member) { return member->Animates(target); });
}

void Timeline::Start()
{
    if (_isKilled)
        return ReportKill();
    _isCounted = true;
    ++Live.Tweens;
    Prime();
}

void Timeline::Advance(Seconds time)
{
    if (!_isComplete && HasLostTarget())
        Kill();

    // One pass for each round that the step covers: at 2.5 with rounds of 1, two rounds finish and
    // the third is shown at 0.5. IsRunning is asked again because a callback may kill the tree.
    for (time -= Delay; time > -Tolerance && !_isComplete && IsRunning();)
    {
        // An endless member makes the round infinite, and infinity times 0 would not be a number.
        const Seconds intoRound = _round == 0 ? time : time - _roundLength * _round;
        const bool isRoundOver = intoRound >= _roundLength - Tolerance;
        const Seconds shown = isRoundOver ? _roundLength : std::max(intoRound, Seconds{});
        if (HasLostTarget())
            return Kill();

        if (RunsBackwards(_round))
            Show(_roundLength - shown);
        else
            AdvanceRound(shown);
        Call(OnUpdate);
        if (!isRoundOver)
            return;

        FinishRound();
        // Endless rounds of no length would never let the frame go on.
        if (Rounds == Endless && _roundLength <= Tolerance)
            return;
    }
}

void Timeline::Kill() noexcept
{
    if (_parent)
        return _parent->Kill();
    if (!IsRunning())
        return;

    // Set before the callbacks run, so that an OnKill that kills again returns above.
    _isKilled = true;
    // One that has not started yet reports its kill when it does.
    if (_isCounted)
    {
        Uncount();
        ReportKill();
    }
}

Ease Timeline::EffectiveEase() const
{
    if (OwnEase)
        return *OwnEase;
    return _parent ? _parent->EffectiveEase() : CurrentEngine().Tweens().DefaultEase();
}

bool Timeline::HasLostTarget() const
{
    return std::ranges::any_of(Targets, [](const Ref<Object>& target) { return !target; });
}

void Timeline::Prime()
{
    if (Delay <= Tolerance && IsRunning() && !HasLostTarget())
        ShowGivenStart();
}

void Timeline::FinishRound()
{
    Call(OnStepComplete);
    if (!IsRunning())
        return;

    if (++_round == Rounds)
    {
        // Set before OnComplete, so a root no longer runs when it is called. That is why Call,
        // which asks IsRunning, isn't used here.
        _isComplete = true;
        Uncount();
        if (OnComplete)
            LogFailureOf(OnComplete);
    }
    else if (!RunsBackwards(_round) && !Members().empty())
    {
        // This also sets a group's `_reached` back to -1. Without the rewind that follows, its
        // members would still be complete and Advance would skip them.
        Show({});
        RewindMembers();
    }
}

void Timeline::Pose(Seconds time)
{
    if (HasLostTarget() || !IsRunning())
        return;
    if (time < Delay)
        return Show(time - Delay);

    time = std::min(time - Delay, _roundLength * Rounds);
    // At the very end, 3 s into 3 rounds of 1 s, the cap picks round 2 at its full length and not
    // the start of a fourth.
    const int round = std::min(_roundLength > Tolerance ? static_cast<int>(time / _roundLength) : Rounds, Rounds - 1);
    const Seconds intoRound = time - _roundLength * round;
    Show(RunsBackwards(round) ? _roundLength - intoRound : intoRound);
}

void Timeline::RewindMembers()
{
    for (const auto& member : Members())
    {
        member->_round = 0;
        member->_isComplete = false;
        member->RewindMembers();
    }
}

void Timeline::Call(const std::function<void()>& callback) const
{
    if (callback && IsRunning())
        LogFailureOf(callback);
}

void Timeline::ReportKill() const
{
    // A completed member ended on its own, so neither it nor its members report a kill.
    if (_isComplete)
        return;
    for (const auto& member : Members())
        member->ReportKill();
    if (OnKill)
        LogFailureOf(OnKill);
}

void Timeline::Uncount()
{
    // Completion, kill and destructor may each come here; the exchange lets the count drop once.
    if (std::exchange(_isCounted, false))
        --Live.Tweens;
}

TimelineGroup::TimelineGroup(const std::vector<std::shared_ptr<Timeline>>& members, Seconds leastLength)
    : Timeline{EndOfLast(members, leastLength)}
{
    for (const auto& member : members)
    {
        member->_parent = this;
        _isKilled = _isKilled || member->_isKilled;
        // Equal delays keep the order given: 1, 0, 1 becomes 0, then the first 1, then the second.
        // Show relies on this sorting, so a member's Delay must not change afterwards.
        _members.insert(std::ranges::upper_bound(_members, member->Delay, {}, &Timeline::Delay), member);
    }
}

void TimelineGroup::ShowGivenStart()
{
    for (const auto& member : _members)
        member->Prime();
}

void TimelineGroup::Show(Seconds time)
{
    // Of several members that share a value, the last to have started has the last word; failing that, the first.
    for (auto member = _members.rbegin(); member != _members.rend() && (*member)->Delay >= time; ++member)
        (*member)->Pose(time);
    for (auto member = _members.begin(); member != _members.end() && (*member)->Delay < time; ++member)
        (*member)->Pose(time);
    // -1 lies before an event at 0, so the next forward run stops at the members that start there.
    _reached = Seconds{-1};
}

void TimelineGroup::AdvanceRound(Seconds time)
{
    // Stopping at every event keeps callbacks in order and start values right, however long the frame was.
    do
    {
        // With members from 0 to 1 and 1 to 3, a first step to 2 stops at 0, 1 and 2.
        _reached = std::min(NextEventAfter(_reached), time);
        for (const auto& member : _members)
            member->Advance(_reached);
    } while (_reached < time && IsRunning());
}

Seconds TimelineGroup::NextEventAfter(Seconds time) const
{
    Seconds next = Never;
    for (const auto& member : _members)
    {
        for (const Seconds event : {member->Delay, member->Duration()})
            next = event > time ? std::min(next, event) : next;
    }
    return next;
}
}
