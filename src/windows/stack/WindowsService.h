/*
 * Declares the stack of open windows: callers open and close windows and fade the darkens through
 * it, and follow each step through four observables. Open windows, their darkens and the windows
 * still closing sit in separate lists. The first two lists run in opposite orders, so the topmost
 * window is at the front of one while its darken is towards the back of the other. Opening is
 * asynchronous, and a forced close can overtake it through a cancellation source that they share.
 */
#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/Subject.h"
#include "windows/factory/WindowsFactory.h"
#include "windows/root/CurrentSceneContainerProvider.h"
#include "windows/root/TouchLocker.h"
#include "windows/root/UIRootFactory.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
class WindowsService final : public IWindowsService, public IDisposable
{
public:
    WindowsService(IUIRootFactory& uiRootFactory, ITouchLocker& touchLocker, IMessageBrokerService& broker,
                   IAssetsProvider& assetsProvider, ICurrentSceneContainerProvider& currentSceneContainerProvider);

    void CloseTopmostWindow(Action onClosed = {}) override;
    void ForceCloseAllOpenWindowsImmediately() override;

    // A view of the vector itself and not a copy: it holds only until a window is added or
    // removed, so copy the references before doing anything that may open or close one.
    std::span<const Ref<BaseWindow>> OpenedWindows() const override { return _windows; }
    bool IsWindowOpening() const override { return _windowOpening; }
    bool AllClosedAndNotOpening() const override;
    Task<> WaitForAllWindowsClosed(CancellationToken token = {}) const override;

    void SetAlphaTopmostDarken(float alpha) override;
    void DisableTopmostDarken() override;

    Observable<Ref<BaseWindow>> WindowOpened() const override { return _windowOpened.AsObservable(); }
    Observable<Ref<BaseWindow>> WindowOpeningFinished() const override { return _openingFinished.AsObservable(); }
    Observable<Ref<BaseWindow>> WindowBeginClosing() const override { return _beginClosing.AsObservable(); }
    Observable<Ref<BaseWindow>> WindowClosingFinished() const override { return _closingFinished.AsObservable(); }

    void CreateWindowsRoot() override;
    bool Initialized() const override { return _initialized; }
    void Cleanup() override;

    void Dispose() override;

private:
    enum class Loading
    {
        Blocking,
        Awaited
    };

    // Private here, so code that holds the concrete class cannot call it directly.
    void Open(Request request) override;
    Task<> OpenAsync(Request request, CancellationToken token) override;

    Task<> RunOpening(Request request, Loading loading, CancellationToken token);
    Task<> CreateAndShow(Request request, Loading loading, std::optional<CompletionSource<>> replacedClosed,
                         CancellationToken token);
    bool Replaces(Layer layer) const;
    void Show(Ref<BaseWindow> window, const Request& request, CancellationToken forcedClose);
    void EndOpening();
    void PopAndClose(Action onClosed);
    void HideSpareDarkens(Seconds duration);

    // Kept by reference, so the locker has to outlive the service.
    ITouchLocker& _touchLocker;
    WindowsFactory _factory;
    bool _initialized = false;

    /// Topmost first.
    std::vector<Ref<BaseWindow>> _windows;

    /// Topmost last. One for each window, and one more while a window is being replaced.
    std::vector<Ref<Darken>> _darkens;
    // OpenedWindows shows `_windows` alone, so a window that is listed only here is not part of
    // its result.
    std::vector<Ref<BaseWindow>> _closingWindows;
    bool _windowOpening = false;

    /// Cancelled and replaced by each forced close, which is how an opening learns that it has been overtaken.
    CancellationTokenSource _forcedClose;

    Subject<Ref<BaseWindow>> _windowOpened;
    Subject<Ref<BaseWindow>> _openingFinished;
    Subject<Ref<BaseWindow>> _beginClosing;
    Subject<Ref<BaseWindow>> _closingFinished;
    // Declared last and so destroyed first, while the subjects and lists above still exist.
    CompositeDisposable _scope;
};
}
