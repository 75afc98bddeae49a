/*
 * Feeds raw SDL finger and mouse events to SdlInput and reads back pointer events in the picture's
 * pixels, with y counted upwards from the bottom.
 */
#include "engine/base/ScopeExit.h"
#include "engine/device/sdl/SdlInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Vasker::Engine
{
namespace
{
TEST(SdlInputTest, FingersAndTheMouseLandInThePicturesPixelsOnADenseWideScreen)
{
    // Two pixels to a point. The picture is centred, leaving bars of (1024 - 384) / 2 = 320
    // pixels, or 160 points. A finger at x 0.5 is at pixel 512, so 512 - 320 = 192.
    const WindowGeometry geometry{.Points = {512, 256}, .Pixels = {1024, 512}};
    ASSERT_EQ(geometry.PictureSize(), Vector2Int(384, 512));
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0);
    const ScopeExit quit{SDL_VideoQuit};
    SdlInput input{geometry};
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        input.Handle({.tfinger = {.type = type, .touchId = 9, .fingerId = id, .x = x, .y = 0.25f}});
    };
    const auto press = [&](Uint8 button, int x) {
        input.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = 255}});
    };

    finger(SDL_FINGERDOWN, 700, 0.5f);
    finger(SDL_FINGERDOWN, 701, 0.375f);
    // A release over the bar still arrives, at 256 - 320 = -64, and frees pointer 0 for finger
    // 702.
    finger(SDL_FINGERUP, 700, 0.25f);
    finger(SDL_FINGERMOTION, 701, 0.5f);
    finger(SDL_FINGERDOWN, 702, 0.625f);
    press(SDL_BUTTON_RIGHT, 256);
    // Point 159 is on the bar and is ignored. Point 160 has its centre at pixel 321, hence 1.
    press(SDL_BUTTON_LEFT, 159);
    press(SDL_BUTTON_LEFT, 160);

    using enum InputEventKind;
    using Seen = std::tuple<InputEventKind, int, float, float>;
    std::vector<Seen> seen;
    while (const auto event = input.TakeEvent())
        seen.emplace_back(event->Kind, event->PointerId, event->Position.x, event->Position.y);
    EXPECT_THAT(seen, testing::ElementsAre(Seen{PointerDown, 0, 192, 384}, Seen{PointerDown, 1, 64, 384},
                                           Seen{PointerUp, 0, -64, 384}, Seen{PointerMove, 1, 192, 384},
                                           Seen{PointerDown, 0, 320, 384}, Seen{PointerDown, MousePointer, 1, 1}));
}
}
}
