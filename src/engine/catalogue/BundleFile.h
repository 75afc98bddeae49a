#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

struct zip;

namespace Vasker::Engine
{
/// A bundle: a zip archive whose members are stored Zstandard frames. Any number of threads may read it.
/// Every failure is a CatalogueError that names the file.
class BundleFile
{
public:
    /// `size` is what the catalogue says of the file, which is opened by the first read.
    BundleFile(std::filesystem::path file, std::size_t size);

    /// The member of that name, which must unpack to exactly `size` bytes.
    std::vector<std::uint8_t> Read(const std::string& member, std::size_t size);

    /// A member that is a row of frames, as DecompressInto takes them.
    void ReadInto(const std::string& member, int skipped, std::span<const std::span<std::uint8_t>> targets);

private:
    [[noreturn]] void Fail(const std::string& member, const std::runtime_error& error) const;
    void Open();
    std::string ReadFrame(const std::string& member);

    std::filesystem::path _file;
    std::size_t _size;
    std::mutex _lock;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};
}
