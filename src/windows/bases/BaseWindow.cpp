/*
 * Carries a window from construction to destruction. Construct has to come first, since it
 * supplies the service, the broker and the animation that the rest relies on. Opening and closing
 * run through the animation, or straight on without one, into FinishOpening and FinishClosing,
 * which log each hook's failure apart so that the next step still runs. A press by the user goes
 * from OnBackClick through Close to the back-click action or, without one, to the windows service.
 */
#include "windows/bases/BaseWindow.h"

#include "core/messages/MessageBroker.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
BaseWindow::BaseWindow() = default;
BaseWindow::~BaseWindow() = default;

void BaseWindow::OnBackClick()
{
    _messageBrokerService->Publish(MessageWindowCloseButtonPressed{});
    Close();
}

void BaseWindow::Construct(IWindowsService& windowsService, const IOpenCloseAnimationsFactory& animationsFactory,
                           IMessageBrokerService& messageBrokerService, Action backClickDefaultAction)
{
    _windowsService = &windowsService;
    _messageBrokerService = &messageBrokerService;
    // The animation is chosen by the template's field, so a later change of _animationId has no
    // effect.
    _animation = animationsFactory.Create(Transform(), _animationId);
    _backClickAction = std::move(backClickDefaultAction);
    // Comes last, so that the hook finds the services, the animation and the back-click action in
    // place.
    OnConstruct();
}

void BaseWindow::SetupAssetDisposable(std::unique_ptr<IDisposable> assetDisposable)
{
    _assetDisposable = std::move(assetDisposable);
}

void BaseWindow::CloseWindow(Action onCloseComplete)
{
    LogFailureOf([this] { OnBeforeClose(); });
    if (_animation)
        _animation->AnimateClose([this, onCloseComplete] { FinishClosing(onCloseComplete); });
    else
        FinishClosing(onCloseComplete);
}

void BaseWindow::ForceDestroy()
{
    // The node stays until the frame ends, which would leave its opening time to complete.
    if (_animation)
        _animation->Dispose();
    LogFailureOf([this] { OnBeforeClose(); });
    FinishClosing({});
}

void BaseWindow::PlayOpening(Action onComplete)
{
    if (_animation)
        _animation->AnimateOpen([this, onComplete] { FinishOpening(onComplete); });
    else
        FinishOpening(onComplete);
}

void BaseWindow::DisableCloseFromUser()
{
    // Hiding the button is not enough: ClosableFromUser also has to report false.
    _closableFromUser = false;
    if (_closeButton)
        _closeButton->HostObject().SetActive(false);
}

void BaseWindow::Close()
{
    if (_backClickAction)
        _backClickAction();
    else
        ForceClose();
}

void BaseWindow::ForceClose()
{
    _windowsService->CloseTopmostWindow();
}

void BaseWindow::OnDestroyed()
{
    if (_closableFromUser && _closeButton)
        _closeButton->RemoveClickHandlers();
    if (_animation)
        _animation->Dispose();
    // Moving the pointer out first means that a second call finds nothing to dispose.
    if (const auto assets = std::move(_assetDisposable))
        assets->Dispose();
}

void BaseWindow::DeclareFields(FieldList& fields)
{
    fields.Add("animationId", _animationId).Add("closableFromUser", _closableFromUser).Add("closeButton", _closeButton);
}

void BaseWindow::Awake()
{
    if (_closableFromUser && _closeButton)
        _closeButton->Clicked().Subscribe([this] { OnBackClick(); }).AddTo(Lifetime());
}

void BaseWindow::FinishOpening(const Action& onComplete)
{
    // The caller's completion runs between the two hooks, so the second can count on what it has
    // done.
    LogFailureOf([this] { OnOpenAnimFinished(); });
    if (onComplete)
        LogFailureOf(onComplete);
    LogFailureOf([this] { OnOpenAnimFinishedAndTouchUnlocked(); });
}

void BaseWindow::FinishClosing(const Action& onCloseComplete)
{
    // Destruction waits for the end of the frame, which is why the completion and OnClosed can
    // still use this object below.
    HostObject().Destroy();
    if (onCloseComplete)
        LogFailureOf(onCloseComplete);
    LogFailureOf([this] { OnClosed(); });
}
}
