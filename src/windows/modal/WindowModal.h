/*
 * Declares a modal window whose behaviour comes from its payload, while its view says which
 * controls the template offers. The payload's accept action is reached through the click
 * subscription made on opening, and `_disposable` holds that subscription until the window has
 * closed.
 */
#pragma once

#include "core/network/NetworkStatusProvider.h"
#include "engine/di/Injected.h"
#include "windows/bases/Window.h"
#include "windows/modal/DelayedUI.h"
#include "windows/modal/ModalWindowOpener.h"
#include "windows/modal/ModalWindowPayload.h"

namespace Vasker::Windows
{
/// The window's group of fields "view".
struct ModalWindowView
{
    void DeclareFields(FieldList& fields);

    Ref<Label> ContentText;
    bool HasAcceptBehaviour = false;
    DelayedUIButton AcceptButton;
};

/// One text, and a button to accept it. Open it in a higher layer.
class WindowModal final : public PayloadWindow<ModalWindowPayload>
{
public:
    // Needs both the template's flag and an assigned button, so code behind this check may use the
    // button without testing it again.
    bool WthAcceptBehaviour() const { return _view.HasAcceptBehaviour && _view.AcceptButton.UIComponent; }

private:
    void DeclareFields(FieldList& fields) override;
    void OnOpening(const Payload& payload) override;
    void OnClosed() override;

    void OnAcceptBehaviour(const Payload& payload) const;

    ModalWindowView _view;
    Injected<const INetworkStatusProvider> _networkStatusProvider{this};
    // Used for the notice about a missing connection, which leaves this window open so that the
    // player can accept again.
    Injected<IModalWindowOpener> _modalWindowOpener{this};
    CompositeDisposable _disposable;
};
}
