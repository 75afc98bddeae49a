#pragma once

#include <string>

namespace Vasker::Engine
{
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
};

/// Where the build leaves the packed content: "content", beside the folder that this program lies in.
std::string PackedContentFolder();
}
