#pragma once

#include "core/views/ActionButton.h"
#include "engine/di/Injected.h"
#include "episode/ports/IDevModeSettings.h"
#include "shell/Prelude.h"

// Both decide once, when they wake, whether their node is there.
namespace Vasker::Shell
{
/// Its announcement is all that it does: EpisodeFinish hears that and finds every item.
class ButtonSkipLevel final : public ActionButton
{
private:
    void OnAwakeHook() override;
    void Execute() override {}

    Injected<const IDevModeSettings> _settings{this};
};

class DisableOnProdView final : public Component
{
private:
    void Awake() override;

    Injected<const IDevModeSettings> _settings{this};
};
}
