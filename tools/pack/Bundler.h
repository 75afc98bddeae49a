#pragma once

#include "pack/SourceAsset.h"

namespace Vasker::Pack
{
struct PackedContent
{
    Engine::CatalogueIndex Index;
    /// The files of the index's bundles.
    std::vector<std::string> Bundles;
};

/// Puts linked assets into their bundles, each of which has its own atlas pages. Throws MarkupError.
PackedContent Bundle(const std::vector<SourceAsset>& assets, BuildCache& cache);
}
