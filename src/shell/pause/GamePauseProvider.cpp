#include "shell/pause/GamePauseProvider.h"

#include "engine/reactive/Combine.h"
#include "tutorials/service/TutorialService.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
GamePauseProvider::GamePauseProvider(const ITutorialService& tutorials, const IWindowsService& windows)
{
    // A frame after a closing, so that a window which follows at once leaves no gap in the pause.
    const Observable<bool> areWindowsClosed =
        Merge(windows.WindowOpened().AsUnit(), windows.WindowClosingFinished().AsUnit().DelayFrame(1))
            .StartWith({})
            .Select([&windows](Unit) { return windows.AllClosedAndNotOpening(); });
    const auto isPaused = [](bool isTeaching, bool areClosed) { return isTeaching || !areClosed; };

    _watching = CombineLatest(Observable<bool>{tutorials.IsExecuting()}, areWindowsClosed, isPaused)
                    .Subscribe([this](bool isNowPaused) { _isPaused.Set(isNowPaused); });
}
}
