/*
 * Runs a program inside the temporary folder and collects its results. Run spawns the child with
 * its output sent to a file, waits for it to end and reads that file back, so a long output cannot
 * block the child as a full pipe would. Product then fetches what the program wrote there. Each
 * run overwrites the printed output of the one before.
 */
#include "pack/sound/Studio.h"

#include "engine/base/ScopeExit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace Vasker::Pack
{
namespace
{
constexpr const char* PrintedFile = "printed.txt";

pid_t Spawn(std::vector<std::string>& command, const std::filesystem::path& folder)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const Engine::ScopeExit release{[&] { posix_spawn_file_actions_destroy(&actions); }};
    // The child performs these actions in the order they are added. The folder has to change
    // before the relative name of the output file is opened, and standard output has to be
    // redirected before standard error is made a copy of it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, PrintedFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The argument list has to end with a null pointer. Its other pointers lead into the words of
    // `command`.
    arguments.push_back(nullptr);
    char* noEnvironment[]{nullptr};

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), noEnvironment))
        throw std::system_error{error, std::generic_category(), fmt::format("Cannot run {}", command[0])};
    return child;
}

bool Succeeds(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        // A signal can interrupt the wait while the child still runs, so only other errors end it.
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}

std::string Studio::Run(std::vector<std::string> command) const
{
    const bool hasSucceeded = Succeeds(Spawn(command, Path()));
    const std::string printed = Read(PrintedFile);
    if (!hasSucceeded)
        throw std::runtime_error{fmt::format("{} failed: {}", command[0], printed.substr(0, printed.find('\n')))};
    return printed;
}

std::string Studio::Product(const std::string& name) const
{
    std::string bytes = Read(name);
    // An empty file counts as one that was not written.
    if (bytes.empty())
        throw std::runtime_error{fmt::format("Nothing was written to {}", name)};
    return bytes;
}
}
