#pragma once

#include "engine/catalogue/CatalogueIndex.h"
#include "pack/Manifest.h"
#include "pack/art/Raster.h"

namespace Vasker::Pack
{
/// An asset on its way from a source file into a bundle.
struct SourceAsset
{
    /// Each step fills in what it knows.
    Engine::AssetRecord Record;
    Engine::SourcePlace Place;
    std::string Bundle;
    bool IsRemote = false;
    PageSettings Pages;

    /// Of a sprite.
    std::optional<Raster> Picture;
    /// Of a template, a scene or a data asset, as it was written.
    std::optional<Engine::Markup> Markup;
    /// What the bundle will hold, for anything but a sprite.
    std::string Bytes;
};

/// Reads, renders and synthesises the assets of all the files, in their order. Throws at the first fault.
std::vector<SourceAsset> ReadAssets(const std::vector<SourceFile>& files, const Manifest& manifest,
                                    const std::string& stylesheet, BuildCache& cache);

/// The built-in font of labels that name none.
SourceAsset DefaultFontAsset(const SourceFile& file);
}
