#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vasker::Pack
{
/// A temporary folder in which the sound programs run. It is removed with everything in it.
class Studio
{
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    void Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;

    /// Runs a program, without a shell and without the user's environment, and gives all that it printed.
    /// Throws when it is missing or fails.
    std::string Run(std::vector<std::string> command) const;

private:
    std::filesystem::path _folder;
};

std::string ReadWholeFile(const std::filesystem::path& file);
}
