/*
 * Gets through a lesson by polling what its overlay shows and answering with taps and zooms.
 * WaitForStep goes first, so that the overlay is up and has stayed for the reading time; Obey then
 * makes one gesture without checking its effect, so the pair is repeated until WaitForStep is
 * false. Nothing is remembered between calls: the overlay and the services are read afresh.
 */
#include "playtest/Pupil.h"

#include "data/sheets/ISheetDataProvider.h"
#include "engine/ui/Pressable.h"
#include "tutorials/definitions/TutorialData.h"
#include "tutorials/overlay/TutorialViewRoot.h"
#include "tutorials/service/TutorialService.h"

namespace Vasker::Playtest
{
using namespace Tutorials;

namespace
{
/// More than any lesson waits before it takes a tap, and up to a moment when the hand presses.
constexpr Seconds ReadingTime{1.8};
constexpr int ZoomSteps = 3;
}

bool Pupil::IsInLesson() const
{
    return _player.Service<ITutorialService>().IsExecuting().Value();
}

Ref<TutorialViewRoot> Pupil::Overlay() const
{
    return _player.Find<TutorialViewRoot>();
}

std::optional<Vector2> Pupil::Fingertip() const
{
    const Ref<TutorialViewRoot> overlay = Overlay();
    // An overlay whose hand is not running gives no fingertip either, which sends Obey to
    // LitButtonOrMiddle.
    if (!overlay || !overlay->TutorialHandView->IsRunning())
        return std::nullopt;
    return _player.CentreOf(overlay->TutorialHandView->HostObject());
}

bool Pupil::WaitForStep()
{
    // The end of the lesson must also end the wait, since no overlay may come after it.
    _player.WaitFor("the lesson to go on", [this] { return Overlay() || !IsInLesson(); });
    if (IsInLesson())
        _player.Wait(ReadingTime);
    // Asked again because the lesson may have ended during the reading time.
    return IsInLesson();
}

void Pupil::Obey()
{
    // A fingertip implies an overlay with a running hand, so Overlay() is dereferenced only after
    // this test.
    const std::optional<Vector2> fingertip = Fingertip();
    if (fingertip &&
        Overlay()->TutorialHandView->HostObject().GetComponent<Animator>()->CurrentState(0).Name == "Spread")
        _player.Zoom(ZoomSteps);
    else
        _player.Tap(fingertip ? *fingertip : LitButtonOrMiddle());
}

std::vector<TutorialType> Pupil::LessonsLeft() const
{
    std::vector<TutorialType> left;
    for (const auto& [id, row] : _player.Service<ISheetDataProvider<TutorialData>>().SheetData())
    {
        if (!_player.Service<IOneTimeEventsProvider>().IsCompleted(OneTimeEventID(row->TutorialType())))
            left.push_back(row->TutorialType());
    }
    return left;
}

void Pupil::SkipLessons()
{
    for (const TutorialType lesson : LessonsLeft())
        _player.Service<IOneTimeEventsProvider>().SaveCompleted(OneTimeEventID(lesson));
}

Vector2 Pupil::LitButtonOrMiddle() const
{
    for (const Ref<Pressable>& button : _player.FindAll<Pressable>())
    {
        if (_player.CanPress(button->HostObject()))
            return _player.CentreOf(button->HostObject());
    }
    return _player.ScreenSize() * 0.5f;
}
}
