/*
 * Compares the typed text with the access code on each click of the apply button, and on a match
 * turns on the flag, closes the windows and enters the debug state.
 */
#include "shell/devmode/WindowSwitchToDevMode.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "shell/devmode/DevModeMessages.h"
#include "shell/states/StartStates.h"

namespace Vasker::Shell
{
namespace
{
const Registered<WindowSwitchToDevMode> Registration;
}

void WindowSwitchToDevMode::DeclareFields(FieldList& fields)
{
    Window::DeclareFields(fields);
    fields.Add("applyButton", _applyButton).Add("inputField", _inputField);
}

void WindowSwitchToDevMode::OnOpening()
{
    _broker->Publish(MessageSwitchToDevOpened{});
    _applyButton->Clicked().Subscribe([this] { Apply(); }).AddTo(Lifetime());
}

void WindowSwitchToDevMode::Apply()
{
    if (!Pass().Matches(_inputField->Text()))
        return;

    // Set before the message and the state change, so that whatever reacts to either already finds
    // it true.
    _marker->DevModeMarkerSO().IsDevMode = true;
    _windows->ForceCloseAllOpenWindowsImmediately();
    _broker->Publish(MessageDevModeApplied{});
    _machine->Enter<DebugModeState>();
}
}
