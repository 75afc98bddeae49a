#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/rewards/Reward.h"
#include "engine/render/Sprite.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// Only coins and boosters have pictures. One of theirs that is not loaded is logged.
class IRewardSpriteProvider
{
public:
    virtual ~IRewardSpriteProvider() = default;

    virtual Ref<Sprite> GetSprite(const IReward& reward) const = 0;

    /// The picture that is made to fill a square, or else the usual one.
    virtual Ref<Sprite> GetRectSpriteIfExist(const IReward& reward) const = 0;
};

class RewardSpriteProvider final : public IRewardSpriteProvider
{
public:
    static constexpr std::string_view SpriteSuffix = "_256x256";
    static constexpr std::string_view RectSpriteSuffix = "_256x256";

    explicit RewardSpriteProvider(IAssetsProvider& assets) : _assets{assets} {}

    Ref<Sprite> GetSprite(const IReward& reward) const override;
    Ref<Sprite> GetRectSpriteIfExist(const IReward& reward) const override;

private:
    IAssetsProvider& _assets;
};
}
