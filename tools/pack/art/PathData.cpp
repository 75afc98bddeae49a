/*
 * Checks SVG path data by consuming it from the front, command by command, without building any
 * shape. Each helper shortens the view it is given, and FindPathFault keeps a copy from before
 * each command to report where it began.
 */
#include "pack/art/PathData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace Vasker::Pack
{
namespace
{
/// What each command takes: numbers, and flags, which are single digits that need nothing between them.
const std::map<int, std::string_view> Arguments{{'m', "nn"},      {'l', "nn"},   {'h', "n"},    {'v', "n"},
                                                {'c', "nnnnnn"},  {'s', "nnnn"}, {'q', "nnnn"}, {'t', "nn"},
                                                {'a', "nnnffnn"}, {'z', ""}};

void SkipSeparators(std::string_view& text)
{
    // If only separators are left, the search gives npos, and min turns that into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

bool TakeArgument(std::string_view& text, char type)
{
    std::size_t length = 0;
    // In "a5 5 0 01 9 9" the "01" is two flags, which a number would swallow as one.
    if (type == 'f')
        length = text.starts_with('0') || text.starts_with('1') ? 1 : 0;
    else
    {
        // from_chars accepts a minus but no plus.
        text.remove_prefix(text.starts_with('+') ? 1 : 0);
        double number = 0;
        length = std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data();
    }
    text.remove_prefix(length);
    SkipSeparators(text);
    return length > 0;
}

bool TakeCommand(std::string_view& text)
{
    const auto command = Arguments.find(std::tolower(static_cast<unsigned char>(text.front())));
    if (command == Arguments.end())
        return false;
    text.remove_prefix(1);
    SkipSeparators(text);

    // Further sets of arguments repeat the command.
    const std::string_view types = command->second;
    // "l1 2 3 4" goes round twice. A z takes nothing, so without the test for empty types a digit
    // after it would loop forever.
    do
    {
        if (!std::ranges::all_of(types, [&](char type) { return TakeArgument(text, type); }))
            return false;
    } while (!types.empty() && !text.empty() && !std::isalpha(static_cast<unsigned char>(text.front())));
    return true;
}
}

std::optional<std::string_view> FindPathFault(std::string_view data)
{
    SkipSeparators(data);
    if (!data.empty() && data.front() != 'M' && data.front() != 'm')
        return data;

    while (!data.empty())
    {
        // TakeCommand eats text even when it fails: for "M0 0 L5 x" this still holds "L5 x".
        const std::string_view command = data;
        if (!TakeCommand(data))
            return command;
    }
    return std::nullopt;
}
}
