#pragma once

#include "engine/base/Math.h"

#include <string_view>
#include <vector>

namespace Vasker::Engine
{
/// A stretch of text in one style, or one inline sprite. It points into the text that it was read from.
struct TextSpan
{
    /// For a sprite, its name.
    std::string_view Text;
    bool IsSprite = false;

    /// Empty where no tag overrides the label's own.
    std::optional<Color> Tint;
    std::optional<float> FontSize;

    bool operator==(const TextSpan&) const = default;
};

/// Splits text at its tags, which nest and need not be closed. Anything else in angle brackets is plain text.
///
/// | <color=#F5EE7D> … </color>   | any colour that Color::Parse reads                     |
/// | <size=70> … </size>          | a font size                                            |
/// | <sprite="coins" name="gold"> | the sprite of that name; the first value is not needed |
///
/// It replaces what `spans` held, whose memory a label that counts up can thus keep using.
void ParseRichText(std::string_view text, std::vector<TextSpan>& spans);
}
