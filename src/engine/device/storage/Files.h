#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Each of these waits for the disk, and throws a std::system_error that names the file when it fails.
namespace Vasker::Engine::Files
{
/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whether a replacement waits until the folder holds the new name, or leaves that to whoever syncs the folder later.
/// Until then a power cut may bring back the old content, whole; a killed process never does.
enum class FolderSync
{
    Now,
    Later,
};

/// Whenever the process or the power stops, `file` has all of its old content or all of the new. The old content
/// moves to `backup`, if one is named; on some file systems only that one exists for an instant.
void Replace(const std::filesystem::path& file, std::string_view content, const std::filesystem::path& backup = {},
             FolderSync folderSync = FolderSync::Now);

/// Adds whole lines, or nothing. A last line that a kill has cut short is removed first.
void AppendLines(const std::filesystem::path& file, std::string_view lines);
}
