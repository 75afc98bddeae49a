#pragma once

#include "engine/catalogue/AssetLocator.h"

#include <future>
#include <memory>

namespace Vasker::Engine
{
/// What a content folder's catalogue says, and the tables to find assets in it by.
struct ReadCatalogue
{
    /// Never throws for a catalogue that is missing or damaged: it is then empty, and says why.
    explicit ReadCatalogue(const std::string& contentFolder);
    ReadCatalogue(const ReadCatalogue&) = delete;
    ReadCatalogue& operator=(const ReadCatalogue&) = delete;

    /// Empty, and so is Index, when there is no folder.
    std::string Problem;
    CatalogueIndex Index;
    AssetLocator Locator{Index};
};

/// A content folder's catalogue, read on a thread of its own from when this is made. Reading it takes tens of
/// milliseconds, which the game spends meanwhile on opening its window.
class CatalogueReading
{
public:
    explicit CatalogueReading(std::string contentFolder);

    const std::string& ContentFolder() const { return _contentFolder; }

    /// Waits for it, once.
    std::unique_ptr<const ReadCatalogue> Take();

private:
    std::string _contentFolder;
    std::future<std::unique_ptr<const ReadCatalogue>> _read;
};
}
