/*
 * Plays the game by random gestures and throws as soon as something is wrong. Run has Act draw
 * gestures until enough events were sent; the gestures are made of single events, and each event
 * that goes out passes through Sent, which records it, runs a frame and calls Check. All chance
 * comes from one seeded generator, so an added or removed draw changes the rest of the run. The
 * set of held pointers decides which presses, moves and releases are sent at all.
 */
#include "playtest/Monkey.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Pressable.h"
#include "episode/items/TappableView.h"
#include "playtest/Playthrough.h"
#include "playtest/Pupil.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>

namespace Vasker::Playtest
{
namespace
{
// The order is that of the weight tables: a drawn index into a table is read as one of these
// values, so a new gesture needs a weight at the same place in both.
enum Gesture
{
    TapTarget,
    TapAnywhere,
    Drag,
    Fling,
    LongPress,
    Pinch,
    SeveralFingers,
    PressBack,
    TypeText,
    FocusLoss,
    Pause,
    StartAgain,
};
/// How many of every 1000 gestures are of each kind.
constexpr int MouseWeights[] = {380, 80, 100, 60, 30, 60, 0, 50, 20, 20, 175, 5};
constexpr int TouchWeights[] = {380, 80, 90, 60, 30, 50, 30, 40, 20, 20, 175, 5};

/// How often a lesson's hand is obeyed, when it shows one.
constexpr double ObeysHand = 0.5;
constexpr double TapsAnyTarget = 0.85;
constexpr int MostNotches = 12;
constexpr int MostFingers = 3;
constexpr Seconds LockCheck{0.25};
constexpr Seconds LongPressTime{1.2};
constexpr Seconds LongestAway{3 * 3600};

/// After the monkey, for a find, a step of the story or anything else that the save keeps.
constexpr int MostStepsToGetFurther = 400;

const char* const Words[] = {"a", "Hello", "  ", "1234", "ünïcödé", "∞", "'; --", "%s%n", "\t"};
}

// Errors logged before this point are not held against the monkey.
Monkey::Monkey(Session& session, std::uint32_t seed)
    : _session{session}, _random{seed}, _errorsBefore{Log::ErrorCount()}
{
}

void Monkey::Run(long events)
{
    // What the first check compares with. It may be empty, when no save can be read yet.
    _saved = ReadSavedState(_session.Me());
    // This counts events, not gestures, and a gesture is never cut short. With 99 of 100 sent, a
    // drag of 12 moves adds 14 events and ends at 113.
    while (_sent < events)
        Act();
    while (!_held.empty())
        Up(*_held.begin());
}

void Monkey::CheckCanPlayOn()
{
    Player& me = _session.Me();
    // The save is dereferenced on the next line, so it has to be there first.
    me.WaitFor("the save to be read", [&] { return ReadSavedState(me).has_value(); });
    const SavedState before = *ReadSavedState(me);
    // If nothing is left to play, PlayUntil returns instead of throwing, and that passes as well.
    Playthrough{me}.PlayUntil(MostStepsToGetFurther, [&] {
        const std::optional<SavedState> now = ReadSavedState(me);
        return now && HasGotFurther(before, *now);
    });
    // The Playthrough sends its input past Sent, so none of it has been checked yet. The monkey's
    // own game time stood still meanwhile, so those frames do not count towards a lock's time.
    Check();
}

void Monkey::Act()
{
    const auto& weights = _session.Pointer() == PointerKind::Finger ? TouchWeights : MouseWeights;
    // The weights are shares of their sum, so only their ratios matter, and a weight of 0, as for
    // several fingers with a mouse, is never drawn.
    std::discrete_distribution<int> gestures{std::begin(weights), std::end(weights)};
    switch (gestures(_random))
    {
    case TapTarget:
        return TapSomething();
    case TapAnywhere:
    {
        const Vector2 point = Anywhere();
        Down(point, Finger(0));
        return Up(Finger(0));
    }
    case Drag:
        return Stroke(Anywhere(), Anywhere(), std::uniform_int_distribution{2, 12}(_random), Seconds{0.4});
    case Fling:
        return Stroke(Anywhere(), Anywhere(), std::uniform_int_distribution{1, 4}(_random), {});
    case LongPress:
    {
        // A finger that is held never keeps quite still.
        const Vector2 from = Anywhere();
        // The finger drifts by up to 1% of the screen each way: on a width of 1000, at most 500 *
        // 0.02 = 10 pixels.
        return Stroke(from, from + (Anywhere() - _session.Me().ScreenSize() * 0.5f) * 0.02f, 1, LongPressTime);
    }
    case Pinch:
        return Zoom();
    case SeveralFingers:
        return Fingers();
    case PressBack:
        return Back();
    case TypeText:
        return Type(Words[std::uniform_int_distribution<std::size_t>{0, std::size(Words) - 1}(_random)]);
    case FocusLoss:
        return LoseFocus();
    case Pause:
        return Wait(WaitLength());
    case StartAgain:
        return Restart();
    default:
        throw std::logic_error{"A gesture without a case"};
    }
}

// With both a hand and targets on the screen, the tap goes to the hand in 50% of cases, to a
// target in 42.5% (0.5 * 0.85) and anywhere in the other 7.5%.
void Monkey::TapSomething()
{
    Pupil pupil{_session.Me()};
    const std::optional<Vector2> hand = pupil.Fingertip();
    std::vector<Vector2> targets = Targets();
    Vector2 point = Anywhere();
    if (hand && std::bernoulli_distribution{ObeysHand}(_random))
        point = *hand;
    else if (!targets.empty() && std::bernoulli_distribution{TapsAnyTarget}(_random))
        point = targets[std::uniform_int_distribution<std::size_t>{0, targets.size() - 1}(_random)];
    Down(point, Finger(0));
    // Holds for up to 6 frames on top of the one that Down has run, so both the shortest taps and
    // slower ones occur.
    Wait(SimulatedClock::FrameTime * std::uniform_int_distribution{0, 6}(_random));
    Up(Finger(0));
}

// Each move takes a frame, so fewer moves make a faster stroke, and the last one lands exactly on
// the end point. With no rest the pointer is let go while still at speed, which makes a fling; a
// rest makes a drag or a long press.
void Monkey::Stroke(Vector2 from, Vector2 to, int moves, Seconds rest)
{
    Down(from, Finger(0));
    for (int move = 1; move <= moves; ++move)
        Move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)), Finger(0));
    Wait(rest);
    Up(Finger(0));
}

void Monkey::Zoom()
{
    // From 1 to 12 notches, in either direction. For a mouse they go out as a single turn of the
    // wheel.
    const int notches = std::uniform_int_distribution{1, MostNotches}(_random) * (_random() % 2 == 0 ? 1 : -1);
    if (_session.Pointer() == PointerKind::Mouse)
        return Wheel(notches);

    const Vector2 middle = Anywhere();
    const Vector2 reach = (Anywhere() - _session.Me().ScreenSize() * 0.5f) * 0.3f;
    const float step = 0.1f * static_cast<float>(notches) / MostNotches;
    Down(middle - reach, 0);
    Down(middle + reach, 1);
    for (int move = 1; move <= std::abs(notches); ++move)
    {
        // More notches mean both more moves and larger ones: 6 notches give steps of 0.05 and end
        // at a spread of 1.3, while -6 ends at 0.7.
        const float spread = 1 + step * static_cast<float>(move);
        Move(middle - reach * spread, 0);
        Move(middle + reach * spread, 1);
    }
    // The fingers leave in either order, so the game also sees the second one stay down alone.
    const int first = static_cast<int>(_random() % 2);
    Up(first);
    Up(1 - first);
}

void Monkey::Fingers()
{
    const int count = std::uniform_int_distribution{2, MostFingers}(_random);
    for (int finger = 0; finger < count; ++finger)
        Down(Anywhere(), finger);
    for (int moves = std::uniform_int_distribution{0, 6}(_random); moves > 0; --moves)
        Move(Anywhere(), std::uniform_int_distribution{0, count - 1}(_random));
    // Every finger is lifted once, in an order unrelated to that of the presses.
    std::vector<int> fingers(count);
    std::iota(fingers.begin(), fingers.end(), 0);
    std::shuffle(fingers.begin(), fingers.end(), _random);
    for (const int finger : fingers)
        Up(finger);
}

void Monkey::LoseFocus()
{
    // Half of the time the focus is lost in the middle of a press, which then gets no release of
    // its own.
    if (_random() % 2 == 0)
        Down(Anywhere(), Finger(0));
    Focus(false);
    Wait(WaitLength());
    Focus(true);
}

void Monkey::Restart()
{
    const Seconds away{std::uniform_real_distribution<double>{1, LongestAway.count()}(_random)};
    _session.Restart(away);
    // The new start knows nothing of the old pointers. If they stayed here, Down would take the
    // next press for a repeated one and drop it.
    _held.clear();
    _locks.Forget();
    Sent("restart", {away.count()});
}

void Monkey::Down(Vector2 point, int pointer)
{
    // A pointer that is already down cannot go down again, so nothing is sent, counted or checked.
    if (!_held.insert(pointer).second)
        return;
    _session.Device().Input().Down(point, pointer);
    Sent("down", {point.x, point.y, static_cast<double>(pointer)});
}

void Monkey::Move(Vector2 point, int pointer)
{
    // A mouse also moves with no button held, but a finger has to be on the screen.
    if (!_held.contains(pointer) && pointer != MousePointer)
        return;
    _session.Device().Input().Move(point, pointer);
    Sent("move", {point.x, point.y, static_cast<double>(pointer)});
}

void Monkey::Up(int pointer)
{
    // Also quietly skips pointers that a lost focus has already taken out of the set.
    if (_held.erase(pointer) == 0)
        return;
    _session.Device().Input().Up(pointer);
    Sent("up", {static_cast<double>(pointer)});
}

void Monkey::Wheel(int notches)
{
    _session.Device().Input().Wheel(static_cast<float>(notches));
    Sent("wheel", {static_cast<double>(notches)});
}

void Monkey::Back()
{
    _session.Device().Input().Back();
    Sent("back");
}

void Monkey::Type(const std::string& text)
{
    _session.Device().Input().Type(text);
    Sent("type " + text);
}

void Monkey::Focus(bool hasFocus)
{
    _session.Device().SetFocus(hasFocus);
    // No releases are sent for the pointers that were down; forgetting them lets the next Down
    // through.
    if (!hasFocus)
        _held.clear();
    Sent("focus", {hasFocus ? 1.0 : 0.0});
}

void Monkey::Wait(Seconds duration)
{
    // Rounded to whole frames, so less than half a frame waits for none.
    for (long frames = std::lround(duration / SimulatedClock::FrameTime); frames > 0; --frames)
    {
        _session.Game().RunFrame();
        _gameTime += SimulatedClock::FrameTime;
        // Check sets this sum back to zero, so a long wait is checked about every quarter of a
        // second rather than on every frame.
        if ((_sinceLockCheck += SimulatedClock::FrameTime) >= LockCheck)
            Check();
    }
}

std::vector<Vector2> Monkey::Targets() const
{
    const Player& me = _session.Me();
    std::vector<Vector2> targets;
    for (const Ref<Pressable>& control : me.FindAll<Pressable>())
    {
        // The tap will go to the centre, so a control whose centre is covered or off the screen is
        // left out.
        if (control->IsInteractable() && me.CanPress(control->HostObject()))
            targets.push_back(me.CentreOf(control->HostObject()));
    }
    for (const Ref<Episode::TappableView>& item : me.FindAll<Episode::TappableView>())
    {
        if (me.CanPress(item->HostObject()))
            targets.push_back(me.CentreOf(item->HostObject()));
    }
    return targets;
}

Vector2 Monkey::Anywhere()
{
    const Vector2 size = _session.Me().ScreenSize();
    return {std::uniform_real_distribution<float>{0, size.x}(_random),
            std::uniform_real_distribution<float>{0, size.y}(_random)};
}

Seconds Monkey::WaitLength()
{
    // Mostly a moment, now and then long enough for whatever is under way to finish.
    if (std::bernoulli_distribution{0.1}(_random))
        return Seconds{std::uniform_real_distribution<double>{2, 6}(_random)};
    return Seconds{std::uniform_real_distribution<double>{0.02, 1.2}(_random)};
}

// With a mouse every index becomes the same pointer, so a gesture written for finger 0 works for
// both kinds.
int Monkey::Finger(int index) const
{
    return _session.Pointer() == PointerKind::Mouse ? MousePointer : index;
}

void Monkey::Sent(std::string_view what, std::initializer_list<double> numbers)
{
    _last = std::string{what};
    // Numbers are rounded to whole ones, so the text and the trace do not tell 12.6 from 13.
    for (const double number : numbers)
        _last += fmt::format(" {:.0f}", number);
    // Each byte is mixed into the value so far, so the order of events matters as well as their
    // text. The product wraps around, as unsigned arithmetic does, and the cast keeps letters
    // outside ASCII from turning negative.
    for (const char letter : _last)
        _trace = (_trace ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    ++_sent;
    // A restart gets no frame of its own here and adds nothing to the game time.
    if (what != "restart")
    {
        _session.Game().RunFrame();
        _gameTime += SimulatedClock::FrameTime;
    }
    Check();
}

void Monkey::Check()
{
    _sinceLockCheck = {};
    if (Log::ErrorCount() > _errorsBefore)
        Fail("An error was logged");

    const Player& me = _session.Me();
    if (const std::optional<SavedState> now = ReadSavedState(me))
    {
        // With no earlier save to go by, the new one is compared with itself, so no loss can show
        // on the first reading.
        if (const std::optional<std::string> fault = FirstFault(_saved.value_or(*now), *now))
            Fail(*fault);
        // Progress is measured from the latest save that could be read. While none can be, the old
        // one is kept, so a loss across the gap is still found.
        _saved = now;
    }
    for (const auto& [lock, isOn] : ReadLocks(me))
    {
        if (const std::optional<std::string> stuck = _locks.Observe(lock, isOn, _gameTime))
            Fail(*stuck);
    }
}

// Sent updates the count and the text before it checks, so both name the latest event. After a
// failure during a wait, that is the event before the wait.
void Monkey::Fail(const std::string& what) const
{
    throw std::runtime_error{fmt::format("{}, at event {} ({}) in the scene \"{}\", start {}", what, _sent, _last,
                                         _session.Me().SceneName(), _session.Starts() + 1)};
}
}
