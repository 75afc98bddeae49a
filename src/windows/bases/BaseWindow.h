#pragma once

#include "core/messages/MessagePlacement.h"
#include "engine/ui/Button.h"
#include "windows/animations/OpenCloseAnimation.h"

namespace Vasker::Engine
{
class IDisposable;
}

namespace Vasker::Core
{
class IMessageBrokerService;
}

namespace Vasker::Windows
{
class IWindowsService;

/// What every window shares. The windows service drives it, and a subclass of Window or PayloadWindow only overrides
/// hooks. It stands on the root of a template that has the name of its class:
///
///     <Node name="WindowShop" inset="0">
///       <WindowShop animationId="Fade" closeButton="Panel/Close"/>
///
/// A failure in OnConstruct or OnOpening gives the opening up. One in a later hook is logged and stops nothing.
class BaseWindow : public Component
{
public:
    class MessageWindowCloseButtonPressed final : public IMessageActionButton
    {
    public:
        std::string_view Placement() const override { return "MessageWindowCloseButtonPressed"; }
    };

    ~BaseWindow() override;

    /// By its close button, if it has one, and by the back key.
    bool ClosableFromUser() const { return _closableFromUser; }

    /// Null when it has none.
    const IOpenCloseAnimation* Animation() const { return _animation.get(); }

    /// Announces the press, and then calls Close.
    virtual void OnBackClick();

    // For the factory and the service

    void Construct(IWindowsService& windowsService, const IOpenCloseAnimationsFactory& animationsFactory,
                   IMessageBrokerService& messageBrokerService, Action backClickDefaultAction);

    /// Disposed when the window is destroyed.
    void SetupAssetDisposable(std::unique_ptr<IDisposable> assetDisposable);
    void CloseWindow(Action onCloseComplete);

    /// An animation under way never completes.
    void ForceDestroy();

protected:
    BaseWindow();

    void PlayOpening(Action onComplete);
    void DisableCloseFromUser();

    /// Empty when it has none.
    const Ref<Button>& CloseButton() const { return _closeButton; }

    /// Runs the back-click action that the window was opened with, or else calls ForceClose.
    virtual void Close();

    /// Closes the topmost window, which is this one whenever it can be touched.
    virtual void ForceClose();

    // The hooks, in their order

    virtual void OnConstruct() {}
    virtual void OnOpenAnimFinished() {}
    virtual void OnOpenAnimFinishedAndTouchUnlocked() {}
    virtual void OnBeforeClose() {}

    /// The window's nodes are there until the end of this frame.
    virtual void OnClosed() {}

    // An override of either of these calls it too.

    virtual void OnDestroyed();

    /// "animationId", "closableFromUser" and "closeButton".
    void DeclareFields(FieldList& fields) override;

private:
    void Awake() final;
    void OnDestroy() final { OnDestroyed(); }

    void FinishOpening(const Action& onComplete);
    void FinishClosing(const Action& onCloseComplete);

    AnimationId _animationId = AnimationId::FadeAndScale;
    bool _closableFromUser = true;
    Ref<Button> _closeButton;

    IWindowsService* _windowsService = nullptr;
    IMessageBrokerService* _messageBrokerService = nullptr;
    std::unique_ptr<IOpenCloseAnimation> _animation;
    Action _backClickAction;
    std::unique_ptr<IDisposable> _assetDisposable;
};

inline namespace WindowExtensions
{
inline Seconds OpenDuration(const BaseWindow& window)
{
    return window.Animation() ? window.Animation()->OpenDuration() : 0s;
}

inline Seconds CloseDuration(const BaseWindow& window)
{
    return window.Animation() ? window.Animation()->CloseDuration() : 0s;
}
}
}
