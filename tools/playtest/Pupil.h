#pragma once

#include "playtest/Player.h"

#include <optional>

namespace Vasker::Lobby
{
enum class TutorialType;
}

namespace Vasker::Tutorials
{
class TutorialViewRoot;
}

namespace Vasker::Playtest
{
/// Follows a lesson by what its overlay shows, without knowing which one it is.
class Pupil
{
public:
    explicit Pupil(Player& player) : _player{player} {}

    /// Also during a lesson's pauses, when the overlay is down.
    bool IsInLesson() const;

    /// Empty while it is down.
    Ref<Tutorials::TutorialViewRoot> Overlay() const;

    /// Where the hand points; absent while there is none.
    std::optional<Vector2> Fingertip() const;

    /// Until the overlay has been up for long enough to read it. False when no lesson runs, or it ends first.
    bool WaitForStep();

    /// Makes the hand's gesture where it points. Without a hand, taps whatever is lit, or anywhere.
    void Obey();

    /// Those of the table that the save does not record as passed.
    std::vector<Lobby::TutorialType> LessonsLeft() const;

    /// Records them as passed without any input, for a run that is about something else. Unlocks no booster.
    void SkipLessons();

private:
    Vector2 LitButtonOrMiddle() const;

    Player& _player;
};
}
