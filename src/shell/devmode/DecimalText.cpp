/*
 * Converts between numbers and text with a chosen decimal separator, by giving the streams a
 * locale of their own.
 */
#include "shell/devmode/DecimalText.h"

#include <locale>
#include <sstream>

namespace Vasker::Shell
{
namespace
{
/// Plain numbers but for the separator, whatever the process's locale is.
std::locale LocaleWith(char separator)
{
    // Only the decimal point is replaced. Digits stay ungrouped, as in the classic locale.
    struct Punctuation final : std::numpunct<char>
    {
        explicit Punctuation(char separator) : Separator{separator} {}
        char do_decimal_point() const override { return Separator; }

        char Separator;
    };
    // The locale owns it.
    return {std::locale::classic(), new Punctuation{separator}};
}
}

std::string DecimalText::Format(float value) const
{
    std::ostringstream text;
    text.imbue(LocaleWith(Separator));
    // A stream writes six significant digits by default. With a comma as separator, 0.25 becomes
    // "0,25".
    text << value;
    return text.str();
}

std::optional<float> DecimalText::Parse(std::string_view text) const
{
    std::istringstream stream{std::string{text}};
    stream.imbue(LocaleWith(Separator));
    float value = 0;
    char rest = 0;
    // The second read skips blanks and succeeds if anything else is left. With a comma as
    // separator, "1.5" yields 1, then finds the point, and the result is absent.
    return stream >> value && !(stream >> rest) ? std::optional{value} : std::nullopt;
}

std::string DecimalText::Filter(std::string_view text, std::string_view character) const
{
    if (character.size() == 1 && character.front() >= '0' && character.front() <= '9')
        return std::string{character};
    const bool isSeparator = character == "." || character == ",";
    // With a comma as separator, a typed point adds a comma to "12" and nothing to "1,2".
    return isSeparator && text.find(Separator) == std::string_view::npos ? std::string{Separator} : "";
}
}
