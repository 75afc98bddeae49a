#include "engine/base/Log.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "shell/application/Application.h"
#include "shell/application/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Vasker::Playtest
{
namespace
{
struct Options : Shell::LaunchOptions
{
    bool IsTouch = false;
    bool PlaysByItself = false;
    std::string ShotsFolder;
};

void Run(const Options& options)
{
    const PointerKind pointer = options.IsTouch ? PointerKind::Finger : PointerKind::Mouse;
    const Shell::Settings settings = Shell::Settings::Load(options.SettingsFile);
    std::optional<TemporaryFolder> temporary;
    SimulatedDevice device{options.ScreenSize,
                           options.DataFolder.empty() ? temporary.emplace().Path().string() : options.DataFolder};
    Shell::Application game{device, settings, options.Seed};
    Commands commands{game.Runtime(), device, pointer};
    if (!options.PlaysByItself)
        return commands.Serve(std::cin, std::cout);

    Player player{game.Runtime(), device.Input(), pointer};
    Playthrough{player, options.ShotsFolder}.Run();
    commands.Run("quit");
}
}
}

int main(int argc, char** argv)
{
    using namespace Vasker::Playtest;

    Options options;
    CLI::App commandLine{"Plays the real game on a simulated device, by commands from standard input."};
    options.DeclareIn(commandLine);
    commandLine.add_flag("--touch", options.IsTouch, "The pointer is a finger, not a mouse");
    CLI::Option* play = commandLine.add_flag("--play", options.PlaysByItself,
                                             "Plays all of the game by itself, and fails if stuck or on an error");
    commandLine.add_option("--shots", options.ShotsFolder, "A folder for pictures of what it sees")->needs(play);
    commandLine.footer(Commands::Help);
    CLI11_PARSE(commandLine, argc, argv);

    return ExitCodeOf([&] { Run(options); });
}
