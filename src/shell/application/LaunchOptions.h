#pragma once

#include "engine/base/Math.h"
#include "shell/Prelude.h"

#include <cstdint>
#include <string>

namespace CLI
{
class App;
}

namespace Vasker::Shell
{
/// The command line that the game and playtest share.
struct LaunchOptions
{
    /// The options are written here when `commandLine` is parsed. What is here now are their defaults.
    void DeclareIn(CLI::App& commandLine);

    /// Empty for the program's own choice.
    std::string DataFolder;
    std::string SettingsFile;
    Vector2Int ScreenSize{540, 960};
    std::uint32_t Seed = 0;
};
}
