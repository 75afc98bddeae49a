/*
 * Makes a uniquely named folder under the system's temporary path, reads and writes files in it by
 * relative name, and deletes it on destruction.
 */
#include "engine/device/storage/TemporaryFolder.h"

#include "engine/device/storage/Files.h"

#include <fstream>

namespace Vasker::Engine
{
TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
    // real path.
    std::string pattern = std::filesystem::temp_directory_path() / "nookwood-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error{errno, std::generic_category(), "Cannot make a temporary folder"};
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    // Flushed before the test, or a full disk would show only when the stream closes, unnoticed.
    if (!(std::ofstream{file, std::ios::binary} << bytes << std::flush))
        throw std::runtime_error{"Cannot write " + file.string()};
}

std::string TemporaryFolder::Read(const std::string& name) const
{
    return Files::Read(_path / name).value_or("");
}
}
