/*
 * Runs a waiting screen that closes itself after a delay and, if asked to, offers a close button
 * after another. The timeout and the button both end in OnCloseClick, while Close skips the
 * callbacks. The timers and the button's subscription share one disposable, which ends them
 * together.
 */
#include "windows/waiting/WaitingScreen.h"

#include "engine/async/Timers.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<WaitingScreen> Registration;
}

void WaitingScreen::Construct(const WaitingScreenConfiguration& configuration)
{
    if (configuration.WithCloseButton)
    {
        // Copies the callback, as the configuration may be gone when the timer fires.
        const auto show = [this, onUserClosed = configuration.OnUserClosed] { ShowCloseButton(onUserClosed); };
        After(configuration.CloseButtonShowingDelay, show).AddTo(_routines);
    }
    const auto timeOut = [this, onAutoClose = configuration.OnAutoClose] { OnCloseClick(onAutoClose); };
    After(configuration.AutoCloseDelay, timeOut).AddTo(_routines);
}

void WaitingScreen::Close()
{
    // Stops the timers before the object goes, so that none of them fires in between.
    _routines.Dispose();
    HostObject().Destroy();
}

void WaitingScreen::OnCloseClick(std::function<void()> onUserClosed)
{
    if (onUserClosed)
        LogFailureOf(onUserClosed);
    Close();
}

void WaitingScreen::DeclareFields(FieldList& fields)
{
    fields.Add("closeButton", _closeButton);
}

void WaitingScreen::Awake()
{
    _closeButton->HostObject().SetActive(false);
}

void WaitingScreen::OnDestroy()
{
    // Needed for a screen that is destroyed without Close.
    _routines.Dispose();
    _destroyed.OnNext();
}

void WaitingScreen::ShowCloseButton(const std::function<void()>& onUserClosed)
{
    _closeButton->HostObject().SetActive(true);
    _closeButton->Clicked().Subscribe([this, onUserClosed] { OnCloseClick(onUserClosed); }).AddTo(_routines);
}
}
