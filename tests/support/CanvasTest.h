#pragma once

#include "support/EngineTest.h"
#include "support/Hand.h"

#include <string>

namespace Vasker::Engine
{
/// For tests that work a canvas by hand. On the default screen a canvas unit is half a pixel.
class CanvasTest : public EngineTest
{
protected:
    static constexpr Vector2 ScreenCentre{270, 480};

    /// A screen-filling canvas around `nodes` that takes pointers, after its first frame.
    Ref<Node> BuildCanvas(const std::string& nodes)
    {
        const Ref<Node> canvas = Build("<Node><Canvas/><GraphicRaycaster/>" + nodes + "</Node>");
        RunFrames();
        return canvas;
    }

    Hand Finger{Device};
    Hand SecondFinger{Device, 1};
    Hand Mouse{Device, MousePointer};
};
}
