#pragma once

#include "playtest/LockWatch.h"
#include "playtest/SavedState.h"
#include "playtest/Session.h"

#include <random>

namespace Vasker::Playtest
{
/// A player who does anything at all: taps, drags, flings, pinches, the wheel, back, typing, losing the focus, waiting
/// and starting the game again. Mostly it taps what can be pressed, so that it gets somewhere. After every event it
/// checks that nothing was logged as an error, no balance is below 0, no progress was lost and no lock stays on.
/// One seed gives one run.
class Monkey
{
public:
    Monkey(Session& session, std::uint32_t seed);

    /// Throws std::runtime_error naming what went wrong and at which event.
    void Run(long events);

    /// Then the game is handed to the Playthrough, which has to get further. Throws Stuck when it cannot.
    void CheckCanPlayOn();

    long EventsSent() const { return _sent; }

    /// Of every event sent, to tell one run from another.
    std::uint64_t Trace() const { return _trace; }

private:
    void Act();
    void TapSomething();
    void Stroke(Vector2 from, Vector2 to, int moves, Seconds rest);
    void Zoom();
    void Fingers();
    void LoseFocus();
    void Restart();

    // Each sends one event, runs one frame and checks.
    void Down(Vector2 point, int pointer);
    void Move(Vector2 point, int pointer);
    void Up(int pointer);
    void Wheel(int notches);
    void Back();
    void Type(const std::string& text);
    void Focus(bool hasFocus);

    /// Checks now and then meanwhile.
    void Wait(Seconds duration);

    /// What can take a tap now: controls, the field's items, and where a lesson's hand points.
    std::vector<Vector2> Targets() const;

    Vector2 Anywhere();
    Seconds WaitLength();
    int Finger(int index) const;
    void Sent(std::string_view what, std::initializer_list<double> numbers = {});
    void Check();
    [[noreturn]] void Fail(const std::string& what) const;

    Session& _session;
    std::mt19937 _random;
    long _sent = 0;
    std::uint64_t _trace = 14695981039346656037ULL;
    std::string _last;
    int _errorsBefore;
    std::optional<SavedState> _saved;
    LockWatch _locks;

    /// The pointers that are down.
    std::set<int> _held;
    Seconds _gameTime{};
    Seconds _sinceLockCheck{};
};
}
