#pragma once

#include "core/messages/MessageBroker.h"
#include "core/states/GameStateMachine.h"
#include "engine/di/Injected.h"
#include "engine/ui/TextField.h"
#include "shell/application/Settings.h"
#include "shell/devmode/DevModeMarkerSO.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
/// Asks for the access code. The right one starts the game again in developer mode; any other gets no answer.
class WindowSwitchToDevMode final : public Window
{
private:
    const AccessCode& Pass() const { return _settings->DeveloperAccessCode; }

    void DeclareFields(FieldList& fields) override;
    void OnOpening() override;
    void Apply();

    Ref<Button> _applyButton;
    Ref<TextField> _inputField;
    Injected<const Settings> _settings{this};
    Injected<const DevModeMarkerSOProvider> _marker{this};
    Injected<IWindowsService> _windows{this};
    Injected<IMessageBrokerService> _broker{this};
    Injected<IGameStateMachine> _machine{this};
};
}
