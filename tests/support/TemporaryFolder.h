/*
 * Gives a test a folder of its own, made in the constructor and deleted by the destructor.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vasker::Engine
{
/// A new folder that is removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // mkdtemp writes the chosen name over the six X's, so it needs a string it may change.
        std::string pattern = std::filesystem::temp_directory_path() / "nookwood-test-XXXXXX";
        _path = mkdtemp(pattern.data()) ? pattern : throw std::system_error{errno, std::generic_category(), pattern};
    }

    // A copy would delete the same folder while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& name, std::string_view bytes) const { std::ofstream{_path / name} << bytes; }

    /// Empty for a file that does not exist.
    std::string Read(const std::string& name) const
    {
        return (std::ostringstream{} << std::ifstream{_path / name}.rdbuf()).str();
    }

private:
    std::filesystem::path _path;
};
}
