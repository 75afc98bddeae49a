#pragma once

#include "episode/camera/IScreenNonCameraPanelsPercentageProvider.h"
#include "episode/hud/HudFacade.h"

namespace Vasker::Episode
{
/// The top panel is only two buttons over the field, so it hides nothing.
class HudPanelsPercentageProviderGame final : public IScreenNonCameraPanelsPercentageProvider
{
public:
    explicit HudPanelsPercentageProviderGame(Ref<HudFacade> hud) : _hud{std::move(hud)} {}

    float TopHudPanelWithUnsafeAreaHeightPercentage() const override { return 0; }

    float BottomHudPanelWithUnsafeAreaHeightPercentage() const override
    {
        return _hud->BottomHudPanelWithUnsafeAreaHeightPercentage();
    }

private:
    Ref<HudFacade> _hud;
};
}
