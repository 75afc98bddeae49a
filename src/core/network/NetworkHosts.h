#pragma once

#include "core/Prelude.h"

#include <string>
#include <string_view>

namespace Vasker::Core
{
/// Whom the game asks, from the settings file. Each is a bare host, or begins with a scheme of its own, and may have a
/// port. Nothing is sent to one that is empty.
struct NetworkHosts
{
    std::string BackEnd;
    std::string Generate204Probe;
    std::string HotspotProbe;
    std::string ConnectTestProbe;
};

/// Empty for an empty host. `scheme` is for a bare one, and `path` begins with "/".
std::string UrlOf(std::string_view scheme, std::string_view host, std::string_view path);
}
