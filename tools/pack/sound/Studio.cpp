#include "pack/sound/Studio.h"

#include "engine/base/ScopeExit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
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
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, PrintedFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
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
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}

Studio::Studio()
{
    std::string folder = std::filesystem::temp_directory_path() / "nookwood-sound-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::system_error{errno, std::generic_category(), "Cannot make a temporary folder"};
    _folder = folder;
}

Studio::~Studio()
{
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Studio::Write(const std::string& name, std::string_view bytes) const
{
    std::ofstream file{_folder / name, std::ios::binary};
    if (!(file << bytes << std::flush))
        throw std::runtime_error{fmt::format("Cannot write {}", (_folder / name).string())};
}

std::string Studio::Read(const std::string& name) const
{
    return ReadWholeFile(_folder / name);
}

std::string Studio::Run(std::vector<std::string> command) const
{
    const bool hasSucceeded = Succeeds(Spawn(command, _folder));
    const std::string printed = Read(PrintedFile);
    if (!hasSucceeded)
        throw std::runtime_error{fmt::format("{} failed: {}", command[0], printed.substr(0, printed.find('\n')))};
    return printed;
}

std::string ReadWholeFile(const std::filesystem::path& file)
{
    const std::ifstream stream{file, std::ios::binary};
    if (!stream)
        throw std::runtime_error{fmt::format("Cannot read {}", file.string())};
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}
}
