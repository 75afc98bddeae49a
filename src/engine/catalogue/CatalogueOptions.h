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
};

/// Where the build leaves the packed content: "content", beside the folder that this program lies in.
std::string PackedContentFolder();
}
