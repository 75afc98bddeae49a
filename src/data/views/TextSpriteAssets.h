#pragma once

#include "data/Prelude.h"

#include <string_view>

/// Rich-text tags that put an icon into a label.
namespace Vasker::Data::TextSpriteAssets
{
constexpr std::string_view CoinIcon = R"(<sprite="Coin_small" name="Coin_small"> )";
constexpr std::string_view CoinIconDisabled = R"(<sprite="coin-not-active" name="coin-not-active"> )";
constexpr std::string_view AdIcon = R"(<sprite="icon_play_video" name="icon_play_video">)";

/// Empty for an icon that has no greyed form.
std::string_view DisabledIconFor(std::string_view regularIconName);
}
