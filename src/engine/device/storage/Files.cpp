/*
 * Reads, replaces and appends to files so that a failure leaves either the old content or the new.
 * System calls go through a small descriptor owner that repeats interrupted calls and throws other
 * errors with the file's path. Replace writes a temporary file beside the target, syncs it and
 * renames it into place; AppendLines works in the file itself and undoes a write that fails.
 */
#include "engine/device/storage/Files.h"

#include "engine/base/ScopeExit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Vasker::Engine::Files
{
namespace
{
using Path = std::filesystem::path;

[[noreturn]] void ThrowLastError(const Path& file)
{
    // Copied first, because building the string may change errno.
    const int error = errno;
    throw std::system_error{error, std::generic_category(), file.string()};
}

class OpenFile
{
public:
    // The path is declared before the descriptor, since a failed open needs it for the exception.
    OpenFile(const Path& path, int flags)
        : _path{path}, _descriptor{Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0644); })}
    {
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadFrom(off_t offset) const
    {
        std::string content;
        char block[16384];
        while (const ssize_t count = Checked([&] { return pread(_descriptor, block, sizeof block, offset); }))
        {
            content.append(block, count);
            offset += count;
        }
        return content;
    }

    void Write(std::string_view content) const
    {
        // A write may take only part: of 10 bytes it may accept 4, and the next pass offers the
        // other 6.
        while (!content.empty())
            content.remove_prefix(Checked([&] { return write(_descriptor, content.data(), content.size()); }));
    }

    off_t Size() const
    {
        // This moves the file offset, which disturbs nothing here: reads give their own offset,
        // and AppendLines opens for appending.
        return Checked([&] { return lseek(_descriptor, 0, SEEK_END); });
    }
    void Truncate(off_t size) const
    {
        Checked([&] { return ftruncate(_descriptor, size); });
    }

    /// EINVAL is a file system's way to say that it has nothing to sync.
    void Sync() const
    {
        Checked([&] { return fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Checked(Call call) const
    {
        for (;;)
        {
            if (const auto result = call(); result >= 0)
                return result;
            if (errno != EINTR)
                ThrowLastError(_path);
        }
    }

    Path _path;
    int _descriptor;
};

void Rename(const Path& from, const Path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowLastError(to);
}

void RenameKeepingBackup(const Path& fresh, const Path& file, const Path& backup)
{
    // The exchange swaps both names in one step, after which the fresh name holds the old content
    // and becomes the backup. It fails when there is no file yet or the file system cannot do it,
    // and plain renames follow.
    if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0)
        return Rename(fresh, backup);
    if (std::filesystem::exists(file))
        Rename(file, backup);
    Rename(fresh, file);
}
}

std::optional<std::string> Read(const Path& file)
{
    try
    {
        return OpenFile{file, O_RDONLY}.ReadFrom(0);
    }
    catch (const std::system_error& error)
    {
        if (error.code() == std::errc::no_such_file_or_directory)
            return std::nullopt;
        throw;
    }
}

void Replace(const Path& file, std::string_view content, const Path& backup, FolderSync folderSync)
{
    const Path fresh = file.string() + ".tmp";
    // After a successful rename there is nothing left to remove; after a failure this deletes the
    // partial file.
    const ScopeExit freeTheSpace{[&] { unlink(fresh.c_str()); }};
    // The name is this function's own, so whatever a kill or anyone else left there goes, even a folder or a link.
    if (unlink(fresh.c_str()) != 0 && errno == EISDIR)
        std::filesystem::remove_all(fresh);
    {
        const OpenFile target{fresh, O_WRONLY | O_CREAT | O_TRUNC};
        target.Write(content);
        // The content must be on the disk before the rename, or a power cut could leave the name
        // pointing at incomplete data.
        target.Sync();
    }
    if (backup.empty())
        Rename(fresh, file);
    else
        RenameKeepingBackup(fresh, file, backup);
    // The rename is a change to the folder, so it needs a sync of its own.
    if (folderSync == FolderSync::Now)
        OpenFile{file.parent_path(), O_RDONLY | O_DIRECTORY}.Sync();
}

void AppendLines(const Path& file, std::string_view lines)
{
    const OpenFile target{file, O_RDWR | O_CREAT | O_APPEND};
    // Cuts off a last line that was never finished. In "a\nbc" the newline is at 1, so 2 bytes
    // stay; without any newline, npos + 1 is 0 and the file is emptied.
    if (target.Size() > 0 && target.ReadFrom(target.Size() - 1) != "\n")
        target.Truncate(static_cast<off_t>(target.ReadFrom(0).rfind('\n') + 1));

    const off_t sizeBefore = target.Size();
    try
    {
        target.Write(lines);
    }
    catch (const std::system_error&)
    {
        // Takes back whatever part was written, so that trying again does not repeat lines.
        target.Truncate(sizeBefore);
        throw;
    }
}
}
