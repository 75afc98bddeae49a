#pragma once

#include "core/Prelude.h"

#include <string>

namespace Vasker::Core
{
/// How the game introduces itself to the player and to the store. It comes from the settings file.
struct ApplicationInfo
{
    std::string ProductName;
    std::string Version;
    std::string Identifier;

    /// Where the player's feedback goes.
    std::string CompanyEmail;
};
}
