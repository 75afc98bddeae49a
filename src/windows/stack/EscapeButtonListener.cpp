/*
 * Checks the back key at each tick and passes a press on to the topmost window, unless touch is
 * locked, the waiting screen is open or a tutorial is active.
 */
#include "windows/stack/EscapeButtonListener.h"

namespace Vasker::Windows
{
EscapeButtonListener::EscapeButtonListener(IMessageBrokerService& broker, const Input& input,
                                           IWindowsService& windowsService, IWaitingScreenService& waitingScreenService,
                                           ITouchLocker& touchLocker)
    : MessageReceiver{broker}, _input{input}, _windowsService{windowsService},
      _waitingScreenService{waitingScreenService}, _touchLocker{touchLocker}
{
}

void EscapeButtonListener::Tick()
{
    // A press refused here is not remembered for a later tick.
    if (!_input.BackWentDown() || _touchLocker.IsLocked() || _waitingScreenService.IsOpen() || _isTutorialActive)
        return;
    if (const Ref<BaseWindow> window = _windowsService.TopmostWindow(); window && window->ClosableFromUser())
        window->OnBackClick();
}

void EscapeButtonListener::OnReceive(const MessagePlacement& message)
{
    // Other placements leave the flag as it is.
    if (message.Placement() == Placements::Game::TutorialActivated)
        _isTutorialActive = true;
    else if (message.Placement() == Placements::Game::TutorialDeactivated)
        _isTutorialActive = false;
}
}
