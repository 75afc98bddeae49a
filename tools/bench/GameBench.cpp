/*
 * Runs programs as child processes and merges the figures that they print as JSON. OutputOf starts
 * one and gathers its output, Measure turns that into figures, and RunGameBench calls it for the
 * bare window and then for this same program with the game command. A process of its own gives
 * each run a start and a memory peak that the others don't touch.
 */
#include "GameBench.h"

#include "GameRun.h"
#include "ProcessFigures.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/JsonMapping.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Vasker::Bench
{
using namespace Engine;

namespace
{
using Figures = OrderedMap<std::string, double>;

/// The first start of a run also pays for the disk's cache, so the median of these counts.
constexpr int BareStarts = 3;

/// What it prints.
std::string OutputOf(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    std::array<int, 2> ends{};
    // The flag closes both ends in the child when its program starts. The copy made for its
    // standard output doesn't inherit the flag and stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error{errno, std::generic_category()};
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_adddup2(&redirection, ends[1], STDOUT_FILENO);

    pid_t child = 0;
    std::vector<char*> line{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        line.push_back(const_cast<char*>(argument.c_str()));
    line.push_back(nullptr);
    int status = posix_spawn(&child, program.c_str(), &redirection, nullptr, line.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    // While this process held the writing end, the read below would never come to an end.
    close(ends[1]);

    std::string output;
    std::array<char, 512> buffer{};
    // Reads to the end before waiting for the child, which could otherwise block on a full pipe
    // while this process waited for it.
    for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), count);
    close(ends[0]);
    // waitpid is reached only if the start succeeded. It then overwrites status, where anything
    // but 0 means a failing exit code or a signal.
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error{program.string() + " failed"};
    return output;
}

/// The figures that it prints, with "startMs" in place of the time of its first frame.
Figures Measure(const std::filesystem::path& program, const std::vector<std::string>& arguments = {})
{
    // Taken before the start, so that startMs includes making the process. The child's
    // firstFrameAt must come from the same clock.
    const double startedAt = NowMs();
    auto figures = FromJson<Figures>(Json::Parse(OutputOf(program, arguments)));
    figures["startMs"] = figures.at("firstFrameAt") - startedAt;
    figures.erase("firstFrameAt");
    return figures;
}
}

Json RunGameBench(int episodes)
{
    // The children inherit these. The false leaves a value that is already set.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    // The bare window's program is looked for in the folder of this one.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");

    std::vector<Figures> bare;
    for (int start = 0; start < BareStarts; ++start)
        bare.push_back(Measure(self.parent_path() / "bench-bare-window"));
    std::ranges::sort(bare, {}, [](const Figures& figures) { return figures.at("startMs"); });

    Figures figures = Measure(self, {GameRunCommand, std::to_string(episodes)});
    // With three starts this is index 1, the middle one once sorted. Both bare figures come from
    // that same start.
    figures["bareStartMs"] = bare[BareStarts / 2].at("startMs");
    figures["barePeakMb"] = bare[BareStarts / 2].at("peakMb");
    for (auto& [name, value] : figures)
        value = std::round(value * 1000) / 1000;
    return ToJson(figures);
}
}
