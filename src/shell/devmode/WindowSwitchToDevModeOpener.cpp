/*
 * Keeps the times of recent taps in a queue and opens the access code window once enough of them
 * are left after the old ones are dropped.
 */
#include "shell/devmode/WindowSwitchToDevModeOpener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "shell/devmode/WindowSwitchToDevMode.h"

namespace Vasker::Shell
{
namespace
{
const Registered<WindowSwitchToDevModeOpener> Registration;
}

void WindowSwitchToDevModeOpener::OnPointerClick(const PointerEventData&)
{
    const Instant now = _clock->Now();
    _clicks.push_back(now);
    // With 5 taps in 2 seconds, a tap exactly 2 seconds old still counts; at 2.1 it is dropped.
    while (!_clicks.empty() && now - _clicks.front() > Seconds{_windowSeconds})
        _clicks.pop_front();

    if (!_settings->IsDevMode() && std::ssize(_clicks) >= _requiredClicks)
        _windows->OpenInCurrentLayer<WindowSwitchToDevMode>();
}

void WindowSwitchToDevModeOpener::DeclareFields(FieldList& fields)
{
    fields.Add("requiredClicks", _requiredClicks).Add("windowSeconds", _windowSeconds);
}
}
