/*
 * Measures how much of the screen the HUD and the device's unsafe edges take up. The safe area's
 * anchors are fractions of its parent's height, so they are multiplied by the root canvas's height
 * for units and by the display's for pixels.
 */
#include "episode/hud/HudFacade.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<HudFacade> Registration;

float ScreenHeight()
{
    return static_cast<float>(CurrentEngine().Device().Display().Size().y);
}
}

float HudFacade::RootCanvasHeight() const
{
    return RootCanvasRectTransform->Size().y;
}

float HudFacade::UnsafeAreaBottomHeightUnits() const
{
    return SafeArea->AnchorMin().y * RootCanvasHeight();
}

// Anchors count from the bottom, hence the 1 - y: an upper anchor of 0.95 on a canvas of 2000
// units leaves 100.
float HudFacade::UnsafeAreaTopHeightUnits() const
{
    return (1 - SafeArea->AnchorMax().y) * RootCanvasHeight();
}

float HudFacade::UnsafeAreaBottomHeightPixels() const
{
    return SafeArea->AnchorMin().y * ScreenHeight();
}

float HudFacade::UnsafeAreaTopHeightPixels() const
{
    return (1 - SafeArea->AnchorMax().y) * ScreenHeight();
}

float HudFacade::BottomHudPanelWithUnsafeAreaHeightPercentage() const
{
    // Size leaves out the node's own scale, so it is multiplied in here.
    const float panelHeight = BottomPanel->Size().y * BottomPanel->Transform().LocalScale().y;
    // With a canvas of 2000, an unsafe 100, a panel of 300 and an offset of 20, this is 420 / 2000
    // = 0.21, a fraction and not 21.
    return (UnsafeAreaBottomHeightUnits() + panelHeight + BottomPanel->AnchoredPosition().y) / RootCanvasHeight();
}

void HudFacade::DeclareFields(FieldList& fields)
{
    fields.Add("TopPanel", TopPanel)
        .Add("BottomPanel", BottomPanel)
        .Add("BoostersPanel", BoostersPanel)
        .Add("SafeArea", SafeArea)
        .Add("RootCanvasRectTransform", RootCanvasRectTransform)
        .Add("FieldSafeArea", FieldSafeArea)
        .Add("CanvasGroup", CanvasGroup)
        .Add("BoosterPoints", _boosterPoints);
}
}
