/*
 * Runs the built programs through the shell and checks their exit status, output and error text.
 * Run feeds the input from a file and collects what the program writes in files of the fixture's
 * temporary folder. That folder is also the working directory, so tests can lay out settings or
 * saves there and name them by relative paths.
 */
#include "engine/catalogue/CatalogueOptions.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/storage/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
using testing::HasSubstr;

/// Runs the built programs as a script would, from a folder of their own and without a display.
class ProgramTest : public testing::Test
{
protected:
    struct Outcome
    {
        // The raw value from std::system, not the exit code: on Linux an exit code of 1 arrives as
        // 256. The tests only ask whether it is zero.
        int Status;
        std::string Output;
        std::string Errors;
    };

    Outcome Run(std::string_view command, std::string_view input = {}) const
    {
        const auto programs = std::filesystem::path{PackedContentFolder()}.replace_filename("bin");
        Folder.Write("input", input);
        // The redirections take effect after cd, so they name files in the folder; each run
        // overwrites those of the run before.
        const std::string line = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}'/{} <input >output 2>errors",
            Folder.Path().string(), programs.string(), command);
        const int status = std::system(line.c_str());
        return {status, Folder.Read("output"), Folder.Read("errors")};
    }

    TemporaryFolder Folder;
};

TEST_F(ProgramTest, EveryProgramAnswersHelp)
{
    for (const std::string program : {"nookwood", "pack", "playtest", "bench", "preview", "authoring"})
    {
        const Outcome outcome = Run(program + " --help");
        EXPECT_EQ(outcome.Status, 0) << program;
        EXPECT_THAT(outcome.Output, HasSubstr("Usage:"));
    }
}

TEST_F(ProgramTest, AStartThatFailsSaysWhyInOneLine)
{
    Folder.Write("broken.json", R"({"ContentUrl": 5})");
    // Holds the data folder for as long as it lives, so it must outlast the loop for the second
    // case to find the folder taken.
    const SimulatedDevice firstInstance{{540, 960}, Folder.Path() / "taken"};
    const std::pair<const char*, const char*> cases[] = {{"nookwood --data-dir save", "display"},
                                                         {"playtest --data-dir taken", "already running"},
                                                         {"playtest --settings missing.json", "missing.json"},
                                                         {"playtest --settings broken.json", "ContentUrl"}};
    for (const auto& [command, reason] : cases)
    {
        const Outcome outcome = Run(command);
        EXPECT_NE(outcome.Status, 0) << command;
        EXPECT_THAT(outcome.Errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
    }
}

TEST_F(ProgramTest, OneSeedAndOneListOfCommandsGiveOneRun)
{
    constexpr std::string_view Script = "wait 2\ntap 100 300\ntree\nstats\nshot title.png\nquit\nwait 1\n";

    const Outcome first = Run("playtest --seed 5 --size 270x480", Script);
    // Read before the second run, which writes its picture under the same name.
    const std::string firstPicture = Folder.Read("title.png");
    const Outcome second = Run("playtest --seed 5 --size 270x480", Script);

    EXPECT_EQ(first.Status, 0) << first.Errors;
    // Six lines for seven commands: the wait that comes after quit gets no answer.
    EXPECT_EQ(std::ranges::count(first.Output, '\n'), 6);
    EXPECT_THAT(first.Output, HasSubstr(R"("errors":0)"));
    EXPECT_TRUE(first.Output == second.Output);
    EXPECT_TRUE(!firstPicture.empty() && firstPicture == Folder.Read("title.png"));
}
}
}
