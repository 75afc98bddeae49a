/*
 * Converts names to snake case one letter at a time.
 */
#include "core/extensions/StringExtensions.h"

namespace Vasker::Core::inline StringExtensions
{
std::string ToSnakeCase(std::string_view input)
{
    std::string result;
    for (const char letter : input)
    {
        const bool isCapital = letter >= 'A' && letter <= 'Z';
        // Capitals in a row are each split off, so "UIPanel" gives "u_i_panel".
        if (isCapital && !result.empty())
            result += '_';
        result += isCapital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return result;
}
}
