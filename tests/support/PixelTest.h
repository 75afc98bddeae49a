#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
/// A captured picture, addressed like the screen: from its lower left corner.
class Picture
{
public:
    explicit Picture(Pixels pixels) : _pixels{std::move(pixels)} {}

    Color32 At(Vector2Int pixel) const;

    /// The box around all the pixels of that colour; an empty one when there are none.
    Rect BoundsOf(std::string_view color) const;

    /// To hand to WritePng when a test needs looking at.
    const Pixels& Raw() const { return _pixels; }

private:
    Pixels _pixels;
};

/// Matches a pixel whose red, green and blue are each within `tolerance` of a colour as templates write it.
testing::Matcher<Color32> IsColor(std::string_view color, int tolerance = 3);

void PrintTo(Color32 color, std::ostream* stream);

/// An engine test that looks at pixels. The screen is 540x960, so a canvas unit is half a pixel, and black where
/// nothing is drawn.
class PixelTest : public EngineTest
{
protected:
    /// An asset on a texture of its own, with one texel for each design pixel. `colorAt` gets them with y pointing up.
    Ref<Sprite> AddSprite(std::string name, Vector2Int size, const std::function<Color(Vector2Int)>& colorAt,
                          SpriteLayout layout = {});
    Ref<Sprite> AddSolidSprite(std::string name, std::string_view color, Vector2Int size = {100, 100});

    Renderer& Rendering() const { return TheEngine->Rendering(); }
    Picture Capture() const { return Picture{Rendering().Capture()}; }
};
}
