/*
 * Builds an asset address from the reward's kind and a suffix, and gives null for a reward that
 * has no such kind.
 */
#include "windows/rewards/RewardSpriteProvider.h"

#include "core/extensions/StringExtensions.h"
#include "windows/rewards/RewardExtensions.h"

namespace Vasker::Windows
{
namespace
{
std::optional<std::string> AddressOf(const IReward& reward, std::string_view suffix)
{
    if (!Valuables::IsValuable(reward))
        return std::nullopt;
    // A kind named FooBar would give foo_bar followed by the suffix.
    return ToSnakeCase(KindName(Valuables::GetRewardValuableType(reward))).append(suffix);
}
}

Ref<Sprite> RewardSpriteProvider::GetSprite(const IReward& reward) const
{
    const std::optional<std::string> address = AddressOf(reward, SpriteSuffix);
    return address ? _assets.GetAsset<Sprite>(*address) : nullptr;
}

Ref<Sprite> RewardSpriteProvider::GetRectSpriteIfExist(const IReward& reward) const
{
    const std::optional<std::string> address = AddressOf(reward, RectSpriteSuffix);
    // HasAsset is asked first, so a missing picture leads to the usual one without being logged.
    return address && _assets.HasAsset<Sprite>(*address) ? _assets.GetAsset<Sprite>(*address) : GetSprite(reward);
}
}
