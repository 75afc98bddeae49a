/*
 * Finds the greyed tag by comparing the whole text, trailing space included.
 */
#include "data/views/TextSpriteAssets.h"

namespace Vasker::Data
{
std::string_view TextSpriteAssets::DisabledIconFor(std::string_view regularIconName)
{
    return regularIconName == CoinIcon ? CoinIconDisabled : std::string_view{};
}
}
