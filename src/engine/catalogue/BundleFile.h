#pragma once

#include "engine/catalogue/Compression.h"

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

    /// A member that is a row of frames, read a part of each at a time, as FrameReader does. It may outlive the file.
    class Frames
    {
    public:
        void ReadInto(std::span<const std::span<std::uint8_t>> targets);

    private:
        friend BundleFile;
        Frames(std::string failure, FrameReader reader) : _failure{std::move(failure)}, _reader{std::move(reader)} {}

        /// What a failure begins with.
        std::string _failure;
        FrameReader _reader;
    };

    /// Of the frames of `member` but for the first `skipped`, as many as `sizes` says, each of which must unpack to
    /// that size.
    Frames OpenFrames(const std::string& member, int skipped, std::span<const std::size_t> sizes);

private:
    [[noreturn]] void Fail(const std::string& member, const std::runtime_error& error) const;
    std::string FailureOf(const std::string& member) const;
    void Open();
    std::string ReadFrame(const std::string& member);

    std::filesystem::path _file;
    std::size_t _size;
    std::mutex _lock;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};
}
