/*
 * Gives animation tests two equally large sprites that their markup can name.
 */
#pragma once

#include "support/PixelTest.h"

namespace Vasker::Engine
{
class AnimationTest : public PixelTest
{
protected:
    Ref<Sprite> Coin = AddSolidSprite("coin", "yellow", {8, 4});
    Ref<Sprite> Star = AddSolidSprite("star", "white", {8, 4});
};
}
