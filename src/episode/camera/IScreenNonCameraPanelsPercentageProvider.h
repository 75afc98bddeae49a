#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// How much of the screen's height the HUD hides, from 0 to 1.
class IScreenNonCameraPanelsPercentageProvider
{
public:
    virtual ~IScreenNonCameraPanelsPercentageProvider() = default;

    virtual float TopHudPanelWithUnsafeAreaHeightPercentage() const = 0;
    virtual float BottomHudPanelWithUnsafeAreaHeightPercentage() const = 0;
};

/// For a scene without panels.
class ScreenNonCameraPanelsPercentageProviderMock final : public IScreenNonCameraPanelsPercentageProvider
{
public:
    float TopHudPanelWithUnsafeAreaHeightPercentage() const override { return 0; }
    float BottomHudPanelWithUnsafeAreaHeightPercentage() const override { return 0; }
};
}
