#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vasker::Engine
{
/// A process whose standard output the test reads. It never outlives the test, however that ends.
class ChildProcess
{
public:
    /// Runs `work` in a copy of this process.
    explicit ChildProcess(const std::function<void()>& work);
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for a line. Nothing once the output has ended.
    std::optional<std::string> ReadLine() const;
    void Signal(int signal) const;

    /// Waits for its end.
    bool Succeeds();

private:
    int _id = 0;
    int _output = -1;
};
}
