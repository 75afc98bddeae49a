/*
 * Reads a subcommand with its arguments, runs the measurement that it names and writes the figures
 * to standard output as one JSON object. Both game subcommands fill the same episode count and
 * differ in which function receives it. Parsing is over before any measuring starts, so arguments
 * that fail their checks end the program first.
 */
#include "GameBench.h"
#include "GameRun.h"
#include "SpritesBench.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    CLI::App app{"Measures Nookwood, and prints the figures as one JSON object."};
    app.require_subcommand(1);

    int count = 0;
    int frames = 0;
    CLI::App* sprites = app.add_subcommand("sprites", "Moving sprites over a background, against a bare GL loop");
    sprites->add_option("N", count, "How many sprites")->required()->check(CLI::Range(0, 1'000'000));
    sprites->add_option("FRAMES", frames, "How many frames to time")->required()->check(CLI::Range(1, 1'000'000));
    int episodes = 100;
    CLI::App* game = app.add_subcommand("game", "The start, the lobby and the fullest episode, against a bare window");
    game->add_option("EPISODES", episodes, "How many episodes to load and leave at the end, for the growth of memory")
        ->capture_default_str()
        ->check(CLI::Range(0, 100'000));
    // The empty group keeps this subcommand out of the help text, though it can still be called.
    CLI::App* run = app.add_subcommand(Vasker::Bench::GameRunCommand)->group("");
    run->add_option("EPISODES", episodes)->required();
    CLI11_PARSE(app, argc, argv);

    return Vasker::Engine::ExitCodeOf([&] {
        if (*game || *run)
            return fmt::print(
                "{}\n", (*game ? Vasker::Bench::RunGameBench(episodes) : Vasker::Bench::RunGame(episodes)).Text());

        // Exactly one subcommand is required, so with both game ones ruled out this is the sprites
        // one.
        const auto result = Vasker::Bench::RunSpritesBench(count, frames);
        fmt::print(R"({{"medianMs": {:.3f}, "bareMedianMs": {:.3f}, "logicMs": {:.3f}, "drawCalls": {}}})"
                   "\n",
                   result.MedianMs, result.BareMedianMs, result.LogicMs, result.DrawCalls);
    });
}
