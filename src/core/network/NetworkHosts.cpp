/*
 * Builds a URL from a host and a path, adding `scheme` only when the host has none.
 */
#include "core/network/NetworkHosts.h"

#include <fmt/core.h>

namespace Vasker::Core
{
std::string UrlOf(std::string_view scheme, std::string_view host, std::string_view path)
{
    if (host.ends_with('/'))
        host.remove_suffix(1);
    if (host.empty())
        return {};
    const bool hasScheme = host.find("://") != std::string_view::npos;
    return hasScheme ? fmt::format("{}{}", host, path) : fmt::format("{}://{}{}", scheme, host, path);
}
}
