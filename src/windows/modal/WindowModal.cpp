/*
 * Shows the payload's text and, if the template has an accept button, wires it up and holds it
 * back for the payload's delay. Accepting either runs the payload's action or, when a needed
 * connection is absent, opens a notice instead.
 */
#include "windows/modal/WindowModal.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<WindowModal> Registration;
}

void ModalWindowView::DeclareFields(FieldList& fields)
{
    fields.Add("ContentText", ContentText)
        .Add("HasAcceptBehaviour", HasAcceptBehaviour)
        .Add("AcceptButton", AcceptButton);
}

void WindowModal::DeclareFields(FieldList& fields)
{
    PayloadWindow::DeclareFields(fields);
    fields.Add("view", _view);
}

void WindowModal::OnOpening(const Payload& payload)
{
    _view.ContentText->SetText(payload.ContentKey);
    if (WthAcceptBehaviour())
    {
        // The payload is captured by value, since the click comes long after the reference passed
        // to this method has gone.
        _view.AcceptButton.UIComponent->Clicked()
            .Subscribe([this, payload] { OnAcceptBehaviour(payload); })
            .AddTo(_disposable);
        _view.AcceptButton.ShowAfterAsync(payload.AcceptDelaySeconds).AddTo(_disposable);
    }
    if (payload.HideCloseButton && CloseButton())
    {
        Log::Info("[HideCloseButton");
        CloseButton()->HostObject().SetActive(false);
    }
}

void WindowModal::OnClosed()
{
    // Drops the click subscription and the running delay, so that neither acts on a closed window;
    // a new opening adds its own.
    _disposable.Dispose();
    _view.AcceptButton.Dispose();
}

void WindowModal::OnAcceptBehaviour(const Payload& payload) const
{
    if (payload.OnAcceptInternetRequired && !_networkStatusProvider->IsConnected().Value())
        _modalWindowOpener->Open("No internet connection");
    else if (payload.OnAccept)
        payload.OnAccept();
}
}
