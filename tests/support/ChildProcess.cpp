/*
 * Forks a child whose standard output goes into a pipe that the parent reads line by line. The
 * destructor ends the child, waits for it and closes the pipe.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace Vasker::Engine
{
namespace
{
void Execute(std::vector<std::string>& command)
{
    // One more than the words, as execvp needs a null pointer at the end.
    std::vector<char*> words(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index)
        words[index] = command[index].data();
    execvp(words[0], words.data());
    std::perror(words[0]);
    _exit(EXIT_FAILURE);
}
}

ChildProcess::ChildProcess(const std::function<void()>& work)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (_id = fork()) < 0)
        throw std::system_error{errno, std::generic_category(), "Cannot start a process"};
    if (_id == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        // An exception ends the child here and cannot unwind into its copy of the test.
        [&]() noexcept { work(); }();
        _exit(EXIT_SUCCESS);
    }
    // While the parent held this end, reading would never come to the end of the output.
    close(ends[1]);
    _output = ends[0];
}

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess{[&] { Execute(command); }} {}

ChildProcess::~ChildProcess()
{
    Signal(SIGTERM);
    Succeeds();
    close(_output);
}

std::optional<std::string> ChildProcess::ReadLine() const
{
    std::string line;
    for (char next = 0; read(_output, &next, 1) == 1; line += next)
    {
        if (next == '\n')
            return line;
    }
    return std::nullopt;
}

void ChildProcess::Signal(int signal) const
{
    if (_id != 0)
        kill(_id, signal);
}

bool ChildProcess::Succeeds()
{
    int status = 0;
    // Clearing the id makes a second call return false at once and keeps signals from a process
    // already waited for.
    return _id != 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0 && status == 0;
}
}
