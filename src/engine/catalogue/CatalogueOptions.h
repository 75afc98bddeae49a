#pragma once

#include <memory>
#include <string>

namespace Vasker::Engine
{
class CatalogueReading;

struct CatalogueOptions
{
    /// What pack has written. Without it the catalogue is empty.
    std::string ContentFolder;

    /// Where downloaded bundles are kept. It is made when the first one arrives.
    std::string CacheFolder;

    /// The web folder that holds the remote bundles.
    std::string RemoteUrl;

    /// Leaves out the mip levels that this screen would not draw even at the closest view that the manifest gives.
    bool SkipsUnseenLevels = false;

    /// The reading of ContentFolder's catalogue, if it was begun earlier. Without it the catalogue reads it itself.
    std::shared_ptr<CatalogueReading> Reading;
};

/// Where the build leaves the packed content: "content", beside the folder that this program lies in.
std::string PackedContentFolder();
}
