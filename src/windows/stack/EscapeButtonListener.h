/*
 * Combines two inputs: ticks, at which the back key is read, and placement messages, which tell
 * whether a tutorial is running.
 */
#pragma once

#include "core/messages/MessagePlacement.h"
#include "core/messages/MessageReceiver.h"
#include "engine/input/Input.h"
#include "windows/root/TouchLocker.h"
#include "windows/stack/IWindowsService.h"
#include "windows/waiting/WaitingScreenService.h"

namespace Vasker::Windows
{
/// Lets the back key press the topmost window's close button, whenever a finger could.
class EscapeButtonListener final : public MessageReceiver<MessagePlacement>, public ITickable
{
public:
    EscapeButtonListener(IMessageBrokerService& broker, const Input& input, IWindowsService& windowsService,
                         IWaitingScreenService& waitingScreenService, ITouchLocker& touchLocker);

    void Tick() override;

private:
    void OnReceive(const MessagePlacement& message) override;

    // The four services are borrowed and must outlive the listener.
    const Input& _input;
    IWindowsService& _windowsService;
    IWaitingScreenService& _waitingScreenService;
    ITouchLocker& _touchLocker;
    // Changed by messages alone, so the listener has to exist before a tutorial begins.
    bool _isTutorialActive = false;
};
}
