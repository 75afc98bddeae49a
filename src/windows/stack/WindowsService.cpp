/*
 * Runs the stack of windows. A request locks touch, closes the window it replaces, waits until
 * that has gone, then creates and shows the new one; the lock ends with the open animation.
 * `_windows` keeps the topmost window first, but `_darkens` keeps its darkening last. A replaced
 * window leaves its darkening to its successor. `_windowOpening` admits one opening at a time, and
 * `_forcedClose` cancels it.
 */
#include "windows/stack/WindowsService.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"

namespace Vasker::Windows
{
namespace
{
constexpr std::size_t MaxLayersCount = 3;

/// For a darkening whose next window never came.
constexpr Seconds AbandonedDarkenFade = 0.25s;

// A listener that throws is logged here, so it can't interrupt the change that raised the event.
void Raise(Subject<Ref<BaseWindow>>& event, const Ref<BaseWindow>& window)
{
    LogFailureOf([&] { event.OnNext(window); });
}
}

WindowsService::WindowsService(IUIRootFactory& uiRootFactory, ITouchLocker& touchLocker, IMessageBrokerService& broker,
                               IAssetsProvider& assetsProvider,
                               ICurrentSceneContainerProvider& currentSceneContainerProvider)
    : _touchLocker{touchLocker}, _factory{uiRootFactory, broker, assetsProvider, currentSceneContainerProvider}
{
    _factory.SetWindowsService(*this);
    CreateWindowsRoot();
}

void WindowsService::CloseTopmostWindow(Action onClosed)
{
    if (_windows.empty() || _windowOpening)
        return;

    _touchLocker.Lock();
    // The darkening fades for as long as the window closes. It is popped at once, to keep one
    // darkening for each open window.
    _darkens.back()->AnimateHide(CloseDuration(*_windows.front()));
    _darkens.pop_back();
    PopAndClose([this, onClosed = std::move(onClosed)] {
        // A window that has begun to open meanwhile keeps the lock until it has arrived.
        if (!_windowOpening)
            _touchLocker.Unlock();
        if (onClosed)
            onClosed();
    });
}

void WindowsService::ForceCloseAllOpenWindowsImmediately()
{
    // Idle before anybody hears of it, so that a listener may open the next window.
    const auto windows = std::exchange(_windows, {});
    for (const Ref<Darken>& darken : std::exchange(_darkens, {}))
    {
        if (darken)
            darken->HostObject().DestroyImmediate();
    }
    _closingWindows.clear();
    // Done here because the cancelled opening sees its token and leaves the lock alone.
    EndOpening();
    // A fresh source is in place before the old one is cancelled, so an opening started in
    // response gets a live token.
    std::exchange(_forcedClose, {}).Cancel();

    for (const Ref<BaseWindow>& window : windows)
    {
        Raise(_beginClosing, window);
        Raise(_closingFinished, window);
        if (window)
            window->ForceDestroy();
    }
}

bool WindowsService::AllClosedAndNotOpening() const
{
    // A window in its close animation has already left `_windows`, hence the separate list.
    return !_windowOpening && _closingWindows.empty() && _windows.empty();
}

Task<> WindowsService::WaitForAllWindowsClosed(CancellationToken token) const
{
    co_await SuppressCancellation(WaitUntil([this] { return AllClosedAndNotOpening(); }, token));
}

void WindowsService::SetAlphaTopmostDarken(float alpha)
{
    if (!_darkens.empty())
        _darkens.back()->SetAlpha(alpha);
}

void WindowsService::DisableTopmostDarken()
{
    if (!_darkens.empty())
        _darkens.back()->HostObject().SetActive(false);
}

void WindowsService::CreateWindowsRoot()
{
    _factory.CreateWindowsRoot();
    _initialized = true;
}

void WindowsService::Cleanup()
{
    _windows.clear();
    _darkens.clear();
    _closingWindows.clear();
}

void WindowsService::Dispose()
{
    // Openings begun by OpenAsync are not in the scope, so the token has to end them.
    _forcedClose.Cancel();
    _scope.Dispose();
}

void WindowsService::Open(Request request)
{
    RunOpening(std::move(request), Loading::Blocking, {}).AddTo(_scope);
}

Task<> WindowsService::OpenAsync(Request request, CancellationToken token)
{
    return RunOpening(std::move(request), Loading::Awaited, std::move(token));
}

Task<> WindowsService::RunOpening(Request request, Loading loading, CancellationToken token)
{
    if (_windowOpening)
    {
        Log::Warning("Can't open window while touch is locked");
        co_return;
    }

    // Both are set before the first wait, so that a second request meets the check above.
    _touchLocker.Lock();
    _windowOpening = true;
    std::optional<CompletionSource<>> replacedClosed;
    if (Replaces(request.Layer))
        replacedClosed.emplace();

    // Waiting before the old window closes, so that the events keep their order when that has no animation.
    Task<> opening = CreateAndShow(std::move(request), loading, replacedClosed, std::move(token));
    if (replacedClosed)
        PopAndClose([closed = *replacedClosed] { closed.TrySetResult(); });
    co_await std::move(opening);
}

// Waits for the replaced window, creates the new one and shows it. A null window, an exception or
// a cancellation leaves `isShown` false, and `giveUp` then cleans up.
Task<> WindowsService::CreateAndShow(Request request, Loading loading, std::optional<CompletionSource<>> replacedClosed,
                                     CancellationToken token)
{
    // Taken once, so it stays tied to this opening after the source has been exchanged.
    const CancellationToken forcedClose = _forcedClose.Token();
    bool isShown = false;
    const ScopeExit giveUp{[&] {
        // After a forced close, the lock may be another opening's.
        if (isShown || forcedClose.IsCancellationRequested())
            return;
        // If the only window was replaced, one darkening is left for no windows, and it fades out
        // here.
        HideSpareDarkens(AbandonedDarkenFade);
        EndOpening();
    }};

    if (replacedClosed)
    {
        // The caller's token doesn't cut this wait short; it is checked once the old window has
        // gone.
        co_await replacedClosed->Wait(forcedClose);
        token.ThrowIfCancellationRequested();
    }
    forcedClose.ThrowIfCancellationRequested();

    Ref<BaseWindow> window;
    if (loading == Loading::Blocking)
        window = _factory.CreateWindow(request.Address, request.OnBackClick);
    else
        window = co_await _factory.CreateWindowAsync(request.Address, request.AssetsModel, token, request.OnBackClick)
                     .WithCancellation(forcedClose);
    if (window)
    {
        Show(window, request, forcedClose);
        isShown = true;
    }
}

bool WindowsService::Replaces(Layer layer) const
{
    // With two windows open, a request for a higher layer replaces nothing and makes three. With
    // three open, it replaces the topmost.
    return layer == Layer::Current ? !_windows.empty() : _windows.size() == MaxLayersCount;
}

void WindowsService::Show(Ref<BaseWindow> window, const Request& request, CancellationToken forcedClose)
{
    try
    {
        request.Open(*window, [this, window] {
            EndOpening();
            Raise(_openingFinished, window);
        });
        // Opening may run code that forces everything closed. The window isn't in `_windows` yet,
        // so that would miss it, and the catch block destroys it instead.
        forcedClose.ThrowIfCancellationRequested();
    }
    catch (...)
    {
        window->ForceDestroy();
        throw;
    }

    _windows.insert(_windows.begin(), window);
    // A replacing window finds the old darkening: one for one window. In a higher layer there is
    // one for two windows, so another is made.
    if (_darkens.size() < _windows.size())
        _darkens.emplace_back(_factory.CreateDarken())->AnimateShow(OpenDuration(*window));
    Raise(_windowOpened, window);
}

void WindowsService::EndOpening()
{
    _touchLocker.Unlock();
    _windowOpening = false;
}

// Needs an open window, and leaves its darkening to the caller. The window changes lists before
// the event, so listeners no longer find it among the open ones.
void WindowsService::PopAndClose(Action onClosed)
{
    const Ref<BaseWindow> window = _windows.front();
    _windows.erase(_windows.begin());
    _closingWindows.push_back(window);
    Raise(_beginClosing, window);
    window->CloseWindow([this, window, onClosed = std::move(onClosed)] {
        LogFailureOf(onClosed);
        Raise(_closingFinished, window);
        // Comes last, so the window counts as closing until the callback and the event are done.
        // After a forced close there is nothing left to erase.
        std::erase(_closingWindows, window);
    });
}

void WindowsService::HideSpareDarkens(Seconds duration)
{
    for (; _darkens.size() > _windows.size(); _darkens.pop_back())
        _darkens.back()->AnimateHide(duration);
}
}
