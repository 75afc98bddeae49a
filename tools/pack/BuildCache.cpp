/*
 * Stores each product in a file named after the hash of its inputs, its kind and the code behind
 * it, so a change to any of these leads to another file. Get reads that file or makes the product
 * and writes it, and notes the path as used either way. RemoveUnused then deletes the files that
 * were not noted, so it belongs after the last Get.
 */
#include "pack/BuildCache.h"

#include "engine/catalogue/Sha256.h"
#include "engine/device/storage/Files.h"

#include <fmt/core.h>

#include <fstream>
#include <optional>

namespace Vasker::Pack
{
using Engine::Sha256;

namespace
{
constexpr std::string_view Extension = ".made";

/// A file is its bytes behind their hash, so one that was cut short is simply made again.
std::optional<std::string> ReadIfWhole(const std::filesystem::path& file)
{
    // A missing file reads as empty and so has an empty hash, which matches no digest.
    std::string bytes = Engine::Files::Read(file).value_or("");
    const std::string hash = bytes.substr(0, Engine::Sha256Digits);
    bytes.erase(0, hash.size());
    return Sha256(bytes) == hash ? std::optional{std::move(bytes)} : std::nullopt;
}
}

BuildCache::BuildCache(std::filesystem::path folder) : _folder{std::move(folder)}
{
    std::filesystem::create_directories(_folder);
}

std::string BuildCache::Get(Product product, std::string_view inputs, const std::function<std::string()>& make)
{
    // Sprites and pages share one code hash, so a change to the sound code leaves them valid.
    const std::string_view code = product == Product::Sound ? SOUND_CODE_HASH : ART_CODE_HASH;
    const std::string key = Sha256(fmt::format("{} {} {}", code, static_cast<int>(product), inputs));
    const std::filesystem::path file = _folder / (key + std::string{Extension});

    // Reading and making happen outside the lock, so that threads can work side by side. Two that
    // miss the same key at once both make it, and write it one after the other.
    std::optional<std::string> bytes = ReadIfWhole(file);
    const bool isNew = !bytes;
    if (isNew)
        bytes = make();

    const std::scoped_lock lock{_lock};
    if (isNew)
    {
        std::ofstream{file, std::ios::binary} << Sha256(*bytes) << *bytes;
        ++_made[product];
    }
    _used.insert(file);
    return std::move(*bytes);
}

void BuildCache::RemoveUnused() const
{
    RemoveOthers(_folder, Extension, _used);
}

void RemoveOthers(const std::filesystem::path& folder, std::string_view extension,
                  const std::set<std::filesystem::path>& kept)
{
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code noFolder;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator{folder, noFolder})
    {
        // Paths are compared as written, so the kept ones must be spelled as this folder followed
        // by a file name.
        if (file.extension() == extension && !kept.contains(file))
            std::filesystem::remove(file);
    }
}
}
