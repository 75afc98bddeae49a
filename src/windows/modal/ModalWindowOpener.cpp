/*
 * Turns a message into a modal window with one button, whose action closes the topmost window.
 */
#include "windows/modal/ModalWindowOpener.h"

#include "windows/modal/WindowModal.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
void ModalWindowOpener::Open(std::string keyMessage)
{
    ModalWindowPayload payload{std::move(keyMessage), [this] { _windows.CloseTopmostWindow(); }};
    payload.HideCloseButton = true;
    payload.AcceptDelaySeconds = 0s;
    // WindowModal opens a notice through this class when an accept lacks a connection; if the
    // notice required one as well, accepting it offline would only open another.
    payload.OnAcceptInternetRequired = false;
    _windows.OpenInHigherLayer<WindowModal>(std::move(payload));
}
}
