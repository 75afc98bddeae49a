#pragma once

#include "core/application/ApplicationInfo.h"
#include "core/network/NetworkHosts.h"
#include "shell/devmode/AccessCode.h"

#include <string>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Shell
{
/// What differs from one installation of the game to another.
struct Settings
{
    /// The shipped settings, overridden by those that `file` gives unless that is empty. Throws, naming the file.
    static Settings Load(const std::string& file);

    void DeclareMembers(JsonMembers& members);

    ApplicationInfo Product;
    NetworkHosts Hosts;

    /// The web folder of the remote bundles. The shipped content has none.
    std::string ContentUrl;

    AccessCode DeveloperAccessCode;
};
}
