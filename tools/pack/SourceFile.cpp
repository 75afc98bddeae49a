/*
 * Reads the source folder into memory and turns offsets in a file's text into line numbers for
 * messages.
 */
#include "pack/SourceFile.h"

#include "engine/device/storage/Files.h"

#include <algorithm>

namespace Vasker::Pack
{
Engine::SourcePlace SourceFile::PlaceAt(std::size_t offset) const
{
    const auto breaks = std::ranges::count(std::string_view{Text}.substr(0, offset), '\n');
    return {std::make_shared<const std::string>(Path), static_cast<int>(breaks) + 1};
}

std::vector<SourceFile> ReadSourceFiles(const std::filesystem::path& folder)
{
    std::vector<SourceFile> files;
    for (std::filesystem::recursive_directory_iterator entry{folder}; entry != end(entry); ++entry)
    {
        const std::filesystem::path& path = entry->path();
        // For a folder this skips everything below it too.
        if (path.filename().string().starts_with('.'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file() && path.extension() != ".md")
            files.push_back({path, path.lexically_relative(folder), Engine::Files::Read(path).value()});
    }
    // A folder lists its entries in no fixed order. Sorting keeps the order of assets, and the
    // numbers of their sheets, the same from run to run.
    std::ranges::sort(files, {}, [](const SourceFile& file) -> const std::string& { return file.Path.native(); });
    return files;
}
}
