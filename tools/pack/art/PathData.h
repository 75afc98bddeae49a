#pragma once

#include <optional>
#include <string_view>

namespace Vasker::Pack
{
/// The rest of an SVG path's data from its first broken command on, which is where a renderer would stop drawing.
std::optional<std::string_view> FindPathFault(std::string_view data);
}
