/*
 * Reports a pause while a tutorial is executing or while not all windows are closed. The watching
 * starts in the constructor and ends with Dispose.
 */
#pragma once

#include "engine/di/Lifecycle.h"
#include "shell/Prelude.h"
#include "tutorials/ports/IGamePauseProvider.h"

namespace Vasker::Tutorials
{
class ITutorialService;
}

namespace Vasker::Windows
{
class IWindowsService;
}

namespace Vasker::Shell
{
class GamePauseProvider final : public IGamePauseProvider, public IDisposable
{
public:
    GamePauseProvider(const ITutorialService& tutorials, const IWindowsService& windows);

    ReadOnlyReactiveProperty<bool> IsPaused() const override { return _isPaused; }
    void Dispose() override { _watching.Dispose(); }

private:
    /* Set only by the subscription, so after Dispose it keeps its last value. */
    ReactiveProperty<bool> _isPaused;
    Subscription _watching;
};
}
