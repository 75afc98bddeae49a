#pragma once

#include <filesystem>
#include <string>

namespace Vasker::Engine
{
/// A new folder that is removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Makes the folders that lead to the file too. Throws when it cannot.
    void Write(const std::string& name, std::string_view bytes) const;

    /// Empty for a file that does not exist.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path _path;
};
}
