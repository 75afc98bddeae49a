#pragma once

#include "data/valuables/ValuableTypes.h"
#include "windows/Prelude.h"

#include <optional>

namespace Vasker::Windows
{
/// The rich-text tags of the icons in a price. A thing without an icon gives the empty text.
class ITextSpriteProvider
{
public:
    virtual ~ITextSpriteProvider() = default;

    virtual std::string_view GetAdTextSprite() const = 0;
    virtual std::string_view GetTextSprite(CurrencyType currencyType) const = 0;
    virtual std::string_view GetDisabledTextSprite(std::string_view textSprite) const = 0;

    /// Whether it is a currency's tag, plain or greyed, and nothing else.
    virtual bool IsTextSprite(std::string_view text) const = 0;

    /// The currency's plain tag, if `text` has one.
    virtual std::optional<std::string_view> IsTextContainsSprite(std::string_view text) const = 0;
};

class TextSpriteProvider final : public ITextSpriteProvider
{
public:
    std::string_view GetAdTextSprite() const override;
    std::string_view GetTextSprite(CurrencyType currencyType) const override;
    std::string_view GetDisabledTextSprite(std::string_view textSprite) const override;
    bool IsTextSprite(std::string_view text) const override;
    std::optional<std::string_view> IsTextContainsSprite(std::string_view text) const override;
};
}
