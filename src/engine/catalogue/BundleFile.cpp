/*
 * Reads members of a zip archive that is opened by the first read. ReadFrame copies a member's
 * packed bytes under the lock, and Read unpacks them after the lock is released, so threads wait
 * for each other only while copying. Inside, failures are runtime errors; the public methods catch
 * them and add the names of the member and the bundle.
 */
#include "engine/catalogue/BundleFile.h"

#include "engine/catalogue/CatalogueError.h"
#include "engine/catalogue/Compression.h"

#include <fmt/core.h>
#include <zip.h>

namespace Vasker::Engine
{
BundleFile::BundleFile(std::filesystem::path file, std::size_t size)
    : _file{std::move(file)}, _size{size}, _archive{nullptr, zip_discard}
{
}

std::vector<std::uint8_t> BundleFile::Read(const std::string& member, std::size_t size)
{
    try
    {
        std::vector<std::uint8_t> bytes = Decompress(ReadFrame(member), size);
        if (bytes.size() != size)
            throw std::runtime_error{"Wrong size"};
        return bytes;
    }
    catch (const std::runtime_error& error)
    {
        Fail(member, error);
    }
}

BundleFile::Frames BundleFile::OpenFrames(const std::string& member, int skipped, std::span<const std::size_t> sizes)
{
    try
    {
        // The text is made now because a later failure in Frames::ReadInto can't ask the file for
        // it.
        return {FailureOf(member), FrameReader{ReadFrame(member), skipped, sizes}};
    }
    catch (const std::runtime_error& error)
    {
        Fail(member, error);
    }
}

void BundleFile::Frames::ReadInto(std::span<const std::span<std::uint8_t>> targets)
{
    try
    {
        _reader.ReadInto(targets);
    }
    catch (const std::runtime_error& error)
    {
        throw CatalogueError{_failure + error.what()};
    }
}

void BundleFile::Fail(const std::string& member, const std::runtime_error& error) const
{
    throw CatalogueError{FailureOf(member) + error.what()};
}

std::string BundleFile::FailureOf(const std::string& member) const
{
    return fmt::format("{} can't be read from the bundle {}: ", member, _file.string());
}

void BundleFile::Open()
{
    std::error_code error;
    // On an error file_size returns the largest value of its type, so a missing file also ends up
    // here and gives the system's message.
    if (std::filesystem::file_size(_file, error) != _size)
        throw std::runtime_error{error ? error.message() : "The file has the wrong size"};

    // If this fails, `_archive` stays null and the next read tries again.
    _archive.reset(zip_open(_file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    if (!_archive)
        throw std::runtime_error{"The file is not an intact archive"};
}

std::string BundleFile::ReadFrame(const std::string& member)
{
    // One archive handle can't be used by several threads at once. The stream is declared after
    // the lock and so is closed before the lock is released.
    const std::scoped_lock lock{_lock};
    if (!_archive)
        Open();

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream{zip_fopen(_archive.get(), member.c_str(), 0),
                                                                    zip_fclose};
    zip_stat_t facts;
    if (!stream || zip_stat(_archive.get(), member.c_str(), 0, &facts) != 0)
        throw std::runtime_error{zip_strerror(_archive.get())};
    // Members are stored unpacked by zip, so none can be larger than the archive. Checking first
    // avoids a huge allocation when a small file claims a member of gigabytes.
    if (facts.size > _size)
        throw std::runtime_error{"Larger than its archive"};

    std::string frame(facts.size, '\0');
    // A failed read returns -1 and a short one a smaller count, and neither equals the size.
    if (zip_fread(stream.get(), frame.data(), frame.size()) != std::ssize(frame))
        throw std::runtime_error{"Cut short"};
    return frame;
}
}
