/*
 * Gives the rich-text tags for icons, taken from the constants in TextSpriteAssets.
 */
#include "windows/purchases/TextSpriteProvider.h"

#include "data/views/TextSpriteAssets.h"

namespace Vasker::Windows
{
using namespace TextSpriteAssets;

std::string_view TextSpriteProvider::GetAdTextSprite() const
{
    return AdIcon;
}

std::string_view TextSpriteProvider::GetTextSprite(CurrencyType currencyType) const
{
    // Coins alone have an icon; any other currency gives the empty text.
    return currencyType == CurrencyType::Coin ? CoinIcon : std::string_view{};
}

std::string_view TextSpriteProvider::GetDisabledTextSprite(std::string_view textSprite) const
{
    return DisabledIconFor(textSprite);
}

bool TextSpriteProvider::IsTextSprite(std::string_view text) const
{
    // Compares the whole text, so a tag with an amount after it doesn't count. Nor does the ad
    // icon's tag.
    return text == CoinIcon || text == CoinIconDisabled;
}

std::optional<std::string_view> TextSpriteProvider::IsTextContainsSprite(std::string_view text) const
{
    // Here the tag may stand anywhere in the text.
    return text.find(CoinIcon) != std::string_view::npos ? std::optional{CoinIcon} : std::nullopt;
}
}
