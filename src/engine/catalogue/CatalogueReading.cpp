/*
 * Reads a content folder's catalogue on another thread and hands it over once. CatalogueReading
 * starts the work as it is made, and Take waits for the result. A file that can't be read or
 * parsed becomes a text in Problem and an empty index.
 */
#include "engine/catalogue/CatalogueReading.h"

#include "engine/device/storage/Files.h"

#include <fmt/format.h>

namespace Vasker::Engine
{
namespace
{
/// Empty, and `problem` says why, when it cannot be read.
CatalogueIndex IndexIn(const std::string& folder, std::string& problem)
{
    if (folder.empty())
        return {};

    const std::filesystem::path file = std::filesystem::path{folder} / CatalogueIndex::FileName;
    try
    {
        const std::optional<std::string> bytes = Files::Read(file);
        if (!bytes)
            throw std::runtime_error{"It does not exist"};
        return CatalogueIndex::Parse(*bytes);
    }
    catch (const std::exception& error)
    {
        problem = fmt::format("The catalogue {} can't be read: {}", file.string(), error.what());
        return {};
    }
}
}

// Members are made in the order of their declaration, so Problem has to stay before Index, whose
// making writes to it.
ReadCatalogue::ReadCatalogue(const std::string& contentFolder) : Index{IndexIn(contentFolder, Problem)} {}

CatalogueReading::CatalogueReading(std::string contentFolder)
    : _contentFolder{std::move(contentFolder)}, _read{std::async(std::launch::async, [folder = _contentFolder] {
          // The result is held by pointer because a ReadCatalogue can't be copied or moved.
          return std::make_unique<const ReadCatalogue>(folder);
      })}
{
}

std::unique_ptr<const ReadCatalogue> CatalogueReading::Take()
{
    return _read.get();
}
}
