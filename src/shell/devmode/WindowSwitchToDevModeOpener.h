/*
 * Declares a click handler that remembers recent taps, with two limits that the scene's fields can
 * set in place of the defaults.
 */
#pragma once

#include "engine/device/Clock.h"
#include "engine/di/Injected.h"
#include "engine/input/PointerEventData.h"
#include "episode/ports/IDevModeSettings.h"
#include "shell/Prelude.h"
#include "windows/stack/IWindowsService.h"

#include <deque>

namespace Vasker::Shell
{
/// The hidden way into developer mode: "requiredClicks" taps on its node within "windowSeconds".
class WindowSwitchToDevModeOpener final : public Component, public IPointerClickHandler
{
public:
    void OnPointerClick(const PointerEventData& event) override;

private:
    void DeclareFields(FieldList& fields) override;

    int _requiredClicks = 5;
    float _windowSeconds = 2;
    // Oldest first, so expired taps leave from the front. After each tap it holds only those still
    // within the time limit.
    std::deque<Instant> _clicks;
    Injected<const IClock> _clock{this};
    Injected<const IDevModeSettings> _settings{this};
    Injected<IWindowsService> _windows{this};
};
}
