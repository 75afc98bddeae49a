#include "data/import/Cell.h"

namespace Vasker::Data
{
std::string TextOf(const Cell& cell)
{
    if (const auto* text = cell.As<std::string>())
        return *text;
    return cell.IsNull() ? "" : cell.Text();
}

std::string_view WithoutOuterBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}
}
