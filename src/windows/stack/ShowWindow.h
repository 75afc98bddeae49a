#pragma once

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
/// Opens a window that a flow can't do without: in the current layer, as soon as the request would not be dropped.
/// It ends when the window has gone, or at once with false when the opening has failed on the spot.
///
/// Windows outlive scenes, but the services injected into them don't. So ending the task closes every window.
template <class TWindow>
Task<bool> ShowWindow(IWindowsService& windows, typename TWindow::Payload payload, Action onBackClick = {})
{
    while (windows.IsWindowOpening())
        co_await NextFrame();

    windows.OpenInCurrentLayer<TWindow>(std::move(payload), std::move(onBackClick));
    if (!windows.IsWindowOpening() && !windows.IsOpened<TWindow>())
        co_return false;

    bool hasGone = false;
    const ScopeExit close{[&] {
        if (!hasGone)
            windows.ForceCloseAllOpenWindowsImmediately();
    }};

    // A window that it replaces closes first.
    while (windows.IsWindowOpening() && !windows.IsOpened<TWindow>())
        co_await NextFrame();
    if (const Ref<BaseWindow> window = windows.TopmostWindow(); window.As<TWindow>())
        co_await WaitUntil([&window] { return !window; });
    hasGone = true;
    co_return true;
}
}
