/*
 * Reads the command line, starts one session of the game and drives it in one of three ways: by
 * random events, by playing through it, or by commands from standard input. Before any of these it
 * can play by itself up to a given number of finished episodes. Failures travel as exceptions out
 * of Run, and ExitCodeOf gives main its result.
 */
#include "engine/base/Log.h"
#include "playtest/Commands.h"
#include "playtest/Monkey.h"
#include "playtest/Playthrough.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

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
    long MonkeyEvents = 0;
    int EpisodesFirst = 0;
};

/// Far more than all the content takes.
constexpr int MostStepsFirst = 5000;

// Gives 0 while no save can be read, so a goal of some episodes just counts as not reached yet.
int FinishedEpisodes(const Player& player)
{
    const std::optional<SavedState> saved = ReadSavedState(player);
    return saved ? saved->FinishedEpisodes() : 0;
}

void Run(const Options& options)
{
    Session session{options, options.IsTouch ? PointerKind::Finger : PointerKind::Mouse};
    if (options.EpisodesFirst > 0)
    {
        // PlayUntil also returns when nothing is left to play, so asking for more episodes than
        // there are is not an error here.
        Playthrough{session.Me()}.PlayUntil(MostStepsFirst,
                                            [&] { return FinishedEpisodes(session.Me()) >= options.EpisodesFirst; });
        // Compared with 0 and not with an earlier count, so errors logged while the session
        // started fail the run too.
        if (Log::ErrorCount() > 0)
            throw std::runtime_error{fmt::format("{} errors were logged on the way", Log::ErrorCount())};
    }

    if (options.MonkeyEvents > 0)
    {
        Monkey monkey{session, options.Seed};
        monkey.Run(options.MonkeyEvents);
        monkey.CheckCanPlayOn();
        fmt::print(stderr, "{} events and {} starts, and the game plays on; episodes finished: {}\n",
                   monkey.EventsSent(), session.Starts() + 1, FinishedEpisodes(session.Me()));
        return session.Quit();
    }
    if (options.PlaysByItself)
    {
        Playthrough{session.Me(), options.ShotsFolder}.Run();
        return session.Quit();
    }
    // With neither mode chosen, the commands take over the game in the state that the episodes
    // played first have left it in.
    Commands{session.Game(), session.Device(), session.Pointer()}.Serve(std::cin, std::cout);
}
}
}

int main(int argc, char** argv)
{
    using namespace Vasker::Playtest;

    // The parser writes straight into these fields, so they have to outlive it.
    Options options;
    CLI::App commandLine{"Plays the real game on a simulated device, by commands from standard input."};
    options.DeclareIn(commandLine);
    commandLine.add_flag("--touch", options.IsTouch, "The pointer is a finger, not a mouse");
    CLI::Option* play = commandLine.add_flag("--play", options.PlaysByItself,
                                             "Plays all of the game by itself, and fails if stuck or on an error");
    commandLine.add_option("--shots", options.ShotsFolder, "A folder for pictures of what it sees")->needs(play);
    // The check refuses 0, so MonkeyEvents is 0 only when the option was not given, which is what
    // Run tests.
    commandLine
        .add_option("--monkey", options.MonkeyEvents,
                    "Sends that many random events, focus changes and restarts, by the seed, and fails on an error "
                    "logged, a balance below 0, progress lost or a lock that stays on, and unless the game can "
                    "still be played on")
        ->type_name("EVENTS")
        ->check(CLI::PositiveNumber)
        ->excludes(play);
    commandLine
        .add_option("--after-episodes", options.EpisodesFirst,
                    "First plays by itself until the save has that many episodes finished")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    commandLine.footer(Commands::Help);
    // On a parsing error or a request for help this macro returns from main, and no session is
    // started.
    CLI11_PARSE(commandLine, argc, argv);

    return ExitCodeOf([&] { Run(options); });
}
