#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/Observable.h"
#include "windows/bases/Window.h"
#include "windows/factory/IWindowAssetsPayload.h"

#include <algorithm>

namespace Vasker::Windows
{
/// Keeps the open windows on up to three layers, each over its own darkening, and locks touch while one moves.
///
///     _windows.OpenInCurrentLayer<WindowChapterLocked>({season});
///
/// "Current layer" replaces the topmost window. "Higher layer" goes above it, unless all the layers are taken.
/// `onBackClick` is run, in place of closing, by the window's close button and the back key.
///
/// A request made while another window is opening is dropped with a warning. An opening that fails, is cancelled or is
/// ended leaves neither a lock nor a darkening.
class IWindowsService
{
public:
    virtual ~IWindowsService() = default;

    // These load a missing template at once, for good. A failure is logged. Without `onBackClick` they are
    // deprecated: new code awaits one of the forms further down.

    template <std::derived_from<Window> TWindow>
    void OpenInCurrentLayer(Action onBackClick = {})
    {
        Open(RequestFor<TWindow>(Layer::Current, std::move(onBackClick)));
    }

    template <class TWindow>
    void OpenInCurrentLayer(TWindow::Payload payload, Action onBackClick = {})
    {
        Open(RequestFor<TWindow>(Layer::Current, std::move(onBackClick), std::move(payload)));
    }

    template <std::derived_from<Window> TWindow>
    void OpenInHigherLayer()
    {
        Open(RequestFor<TWindow>(Layer::Higher, {}));
    }

    template <class TWindow>
    void OpenInHigherLayer(TWindow::Payload payload)
    {
        Open(RequestFor<TWindow>(Layer::Higher, {}, std::move(payload)));
    }

    // These load the window's assets for as long as it lives, and end when its animation has started. Cancelled during
    // the load, they end quietly without a window. Cancelled before it, or overtaken by a forced close, they throw.

    template <std::derived_from<Window> TWindow>
    Task<> OpenInCurrentLayerAsync(CancellationToken token = {}, Action onBackClick = {})
    {
        return OpenAsync(RequestFor<TWindow>(Layer::Current, std::move(onBackClick)), std::move(token));
    }

    template <class TWindow>
    Task<> OpenInCurrentLayerAsync(TWindow::Payload payload, CancellationToken token = {}, Action onBackClick = {})
    {
        return OpenAsync(RequestFor<TWindow>(Layer::Current, std::move(onBackClick), std::move(payload)),
                         std::move(token));
    }

    template <std::derived_from<Window> TWindow>
    Task<> OpenInHigherLayerAsync(CancellationToken token = {}, Action onBackClick = {})
    {
        return OpenAsync(RequestFor<TWindow>(Layer::Higher, std::move(onBackClick)), std::move(token));
    }

    template <class TWindow>
    Task<> OpenInHigherLayerAsync(TWindow::Payload payload, CancellationToken token = {}, Action onBackClick = {})
    {
        return OpenAsync(RequestFor<TWindow>(Layer::Higher, std::move(onBackClick), std::move(payload)),
                         std::move(token));
    }

    /// Ignored, without a call of `onClosed`, while a window is opening or none is open.
    virtual void CloseTopmostWindow(Action onClosed = {}) = 0;

    /// Also gives up an opening under way, and unlocks touch. A window that is already closing finishes by itself.
    virtual void ForceCloseAllOpenWindowsImmediately() = 0;

    /// Topmost first, without those that are closing. Good until one opens or closes.
    virtual std::span<const Ref<BaseWindow>> OpenedWindows() const = 0;
    Ref<BaseWindow> TopmostWindow() const { return OpenedWindows().empty() ? nullptr : OpenedWindows().front(); }

    template <std::derived_from<BaseWindow> TWindow>
    bool IsOpened() const
    {
        return std::ranges::any_of(
            OpenedWindows(), [](const Ref<BaseWindow>& window) { return static_cast<bool>(window.As<TWindow>()); });
    }

    /// From an accepted request to the end of that window's open animation.
    virtual bool IsWindowOpening() const = 0;
    virtual bool AllClosedAndNotOpening() const = 0;

    /// A cancellation ends it quietly.
    virtual Task<> WaitForAllWindowsClosed(CancellationToken token = {}) const = 0;

    virtual void SetAlphaTopmostDarken(float alpha) = 0;
    virtual void DisableTopmostDarken() = 0;

    // A listener's failure is logged. A window without an animation has finished opening before WindowOpened.

    virtual Observable<Ref<BaseWindow>> WindowOpened() const = 0;
    virtual Observable<Ref<BaseWindow>> WindowOpeningFinished() const = 0;
    virtual Observable<Ref<BaseWindow>> WindowBeginClosing() const = 0;
    virtual Observable<Ref<BaseWindow>> WindowClosingFinished() const = 0;

    /// Does nothing while the root exists.
    virtual void CreateWindowsRoot() = 0;
    virtual bool Initialized() const = 0;

    /// Forgets the layers and destroys nothing.
    virtual void Cleanup() = 0;

protected:
    enum class Layer
    {
        Current,
        Higher
    };

    struct Request
    {
        std::string Address;
        IWindowsService::Layer Layer;
        Action OnBackClick;

        /// Calls the Open of the window's own class.
        std::function<void(BaseWindow&, Action onComplete)> Open;
        std::shared_ptr<WindowAssetsModel> AssetsModel;
    };

    virtual void Open(Request request) = 0;
    virtual Task<> OpenAsync(Request request, CancellationToken token) = 0;

private:
    template <class TWindow, class... Payload>
    static Request RequestFor(Layer layer, Action onBackClick, Payload... payload)
    {
        const auto open = [payload...](BaseWindow& window, Action onComplete) {
            dynamic_cast<TWindow&>(window).Open(payload..., std::move(onComplete));
        };
        Request request{TypeName<TWindow>(), layer, std::move(onBackClick), open, nullptr};
        if constexpr ((std::derived_from<Payload, IWindowAssetsPayload> || ...))
            request.AssetsModel = (payload.AssetsModel(), ...);
        return request;
    }
};
}
