#include "engine/base/Log.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "playtest/Commands.h"
#include "shell/application/Application.h"
#include "shell/application/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Vasker::Playtest
{
namespace
{
void Serve(const Shell::LaunchOptions& options, PointerKind pointer)
{
    const Shell::Settings settings = Shell::Settings::Load(options.SettingsFile);
    std::optional<TemporaryFolder> temporary;
    SimulatedDevice device{options.ScreenSize,
                           options.DataFolder.empty() ? temporary.emplace().Path().string() : options.DataFolder};
    Shell::Application game{device, settings, options.Seed};
    Commands{game.Runtime(), device, pointer}.Serve(std::cin, std::cout);
}
}
}

int main(int argc, char** argv)
{
    using namespace Vasker::Playtest;

    Vasker::Shell::LaunchOptions options;
    bool isTouch = false;
    CLI::App commandLine{"Plays the real game on a simulated device, by commands from standard input."};
    options.DeclareIn(commandLine);
    commandLine.add_flag("--touch", isTouch, "The pointer is a finger, not a mouse");
    commandLine.footer(Commands::Help);
    CLI11_PARSE(commandLine, argc, argv);

    return ExitCodeOf([&] { Serve(options, isTouch ? PointerKind::Finger : PointerKind::Mouse); });
}
