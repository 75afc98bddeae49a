/*
 * Reads the command line, builds the game on an SDL device and runs frames until the game asks to
 * quit.
 */
#include "engine/base/Log.h"
#include "engine/catalogue/CatalogueReading.h"
#include "engine/device/sdl/SdlDevice.h"
#include "shell/application/Application.h"
#include "shell/application/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <random>

namespace Vasker::Shell
{
namespace
{
void Play(const LaunchOptions& options)
{
    // Comes before the device, so that the reading of the catalogue is begun before a window
    // opens.
    auto content = std::make_shared<CatalogueReading>(PackedContentFolder());
    const Settings settings = Settings::Load(options.SettingsFile);
    SdlDevice device{{.Title = "Nookwood",
                      .Organisation = "Vasker",
                      .WindowSize = options.ScreenSize,
                      .DataFolder = options.DataFolder}};
    // Declared after the device it runs on, and therefore destroyed before it.
    Application game{device, settings, options.Seed, std::move(content)};
    while (!game.Runtime().IsQuitRequested())
        game.Runtime().RunFrame();
}
}
}

int main(int argc, char** argv)
{
    using namespace Vasker::Shell;

    // The random seed is only the default: "--seed 42" overwrites it during parsing and makes a
    // run repeatable.
    LaunchOptions options{.Seed = std::random_device{}()};
    CLI::App commandLine{"Nookwood, a hidden-object game."};
    options.DeclareIn(commandLine);
    // Returns from main on --help or a bad option, before Play has created anything.
    CLI11_PARSE(commandLine, argc, argv);

    return ExitCodeOf([&] { Play(options); });
}
