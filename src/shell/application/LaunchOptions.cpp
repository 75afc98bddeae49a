/*
 * Declares the command line's options and checks the screen's size while it is being parsed.
 */
#include "shell/application/LaunchOptions.h"

#include "engine/base/TextNumbers.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Vasker::Shell
{
namespace
{
constexpr int ShortestSide = 90;
constexpr int LongestSide = 8192;

// The limits themselves are allowed: 90 and 8192 pass, 89 and 8193 throw, which CLI11 reports as a
// bad option.
int ParseSide(std::string_view text)
{
    const std::optional<int> pixels = Engine::ParseNumber<int>(text);
    if (!pixels || *pixels < ShortestSide || *pixels > LongestSide)
        throw CLI::ValidationError{"--size",
                                   fmt::format("expected WxH, each from {} to {}", ShortestSide, LongestSide)};
    return *pixels;
}

// "540x960" gives 540 and 960. Without an "x" the second side is empty text, which is no number,
// so "540" is refused with the same message as a side out of range.
Vector2Int ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}
}

void LaunchOptions::DeclareIn(CLI::App& commandLine)
{
    commandLine.add_option("--data-dir", DataFolder, "The folder of the save")->type_name("DIR");
    commandLine.add_option("--settings", SettingsFile, "Settings that replace the shipped ones")->type_name("FILE");
    // The callback keeps a pointer to these options, so they must stay in place until parsing is
    // over. The default string is only text for the help; the size itself is already in
    // ScreenSize.
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ScreenSize = ParseSize(text); }, "The screen, in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", ScreenSize.x, ScreenSize.y));
    commandLine.add_option("--seed", Seed, "Repeats everything that is left to chance")->type_name("N");
}
}
