/*
 * Parses the command line, sets up an engine on a simulated device and prints the text of the
 * chosen sub-command. The parser writes straight into the local variables, so these must outlive
 * it and hold their defaults before the options are declared.
 */
#include "authoring/Commands.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/simulated/SimulatedDevice.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Vasker::Authoring;

namespace
{
constexpr const char* SlicerExample =
    R"(The template lies outside the content, and may nest its templates and name its sprites:

  <Node template="market_1">
    <MaskSlicer sourceSprite="." saveFolder="pieces"/>
    <Node name="cats"><Node position="-4 6"/><Node position="3 -5"/></Node>
  </Node>

Each line printed gives a piece's file, its size, and its upper left corner in pixels from the mask's.)";
}

int main(int argumentCount, char** arguments)
{
    // Both sub-commands store their argument here, which works because exactly one of them must be
    // given.
    std::string file;
    std::string sources = NOOKWOOD_CONTENT;
    EngineOptions options;

    CLI::App commandLine{"Tools for those who make episodes.", "authoring"};
    commandLine.require_subcommand(1);

    CLI::App& slice =
        *commandLine.add_subcommand("slice-mask", "Generate Puzzle Mask Pieces (Full): writes a PNG for each point");
    slice.add_option("TEMPLATE", file, "An XML template with one MaskSlicer")->required();
    // The help shows whatever value the variable has when capture_default_str() runs, so a default
    // assigned later would not appear.
    slice.add_option("--content", sources, "The folder with manifest.xml")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    slice.add_option("--seed", options.Seed, "Another seed gives other edges")->capture_default_str();
    slice.footer(SlicerExample);

    CLI::App& check =
        *commandLine.add_subcommand("check-export", "Lists the parts of a layered image, and checks their pictures");
    check.add_option("FILE", file, "An export_ps.json, with a NAME.png beside it for each sprite")->required();

    // On a bad command line or a request for help this macro returns from main, before any engine
    // is made.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    return ExitCodeOf([&] {
        // The device is declared before the engine, so it is destroyed after it.
        SimulatedDevice device;
        const Vasker::Engine::Engine engine{device, options};
        // A CLI::App converts to true if it was parsed, which tells which command was given. The
        // commands find the engine through CurrentEngine(), so it must exist by now.
        std::cout << (slice ? SliceMask(file, {sources, PackedContentFolder()}) : CheckExport(file));
    });
}
