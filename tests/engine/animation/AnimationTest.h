#pragma once

#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
/// With the sprites "coin" and "star", which are twice as wide as they are high.
class AnimationTest : public EngineTest
{
protected:
    Ref<Sprite> Coin = AddSprite("coin");
    Ref<Sprite> Star = AddSprite("star");

private:
    Ref<Sprite> AddSprite(std::string name)
    {
        const auto texture = std::make_shared<Texture>(Vector2Int{8, 4}, PixelFormat::Rgba);
        return AddAsset(std::make_unique<Sprite>(std::move(name), texture, SpriteLayout{{{}, {8, 4}}, {8, 4}}));
    }
};
}
