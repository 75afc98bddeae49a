#pragma once

#include "engine/catalogue/CatalogueIndex.h"
#include "engine/render/Blocks.h"
#include "pack/art/Raster.h"

namespace Vasker::Pack
{
/// One texture, and where its sprites lie in it.
///
/// Each sprite has a cell to itself that is whole blocks at the smallest mip level, so that no block holds two of them,
/// and is padded by half a texel of that level, so that filtering never mixes in a neighbour. A page is therefore whole
/// blocks at every level, and so is any page stacked below it.
class AtlasPage
{
public:
    /// Down to an eighth, which is about what a whole scene in a small window needs.
    static constexpr int Levels = 4;
    static constexpr int Grid = Engine::BlockSide << (Levels - 1);
    static constexpr int Padding = (1 << (Levels - 1)) / 2;
    static constexpr int MaxSpriteSide = Engine::CatalogueIndex::MaxPageSide - 2 * Padding;

    struct Cell
    {
        Engine::TexelBox Region() const { return {Area.Origin + Padding, Picture->Size()}; }

        const Raster* Picture = nullptr;
        Engine::TexelBox Area;
    };

    /// What loads a picture: the templates and scenes that need it, by any numbers that tell them apart, in order.
    using Loaders = std::vector<std::size_t>;

    /// Fills pages with the pictures, each of which `loaders` has. A large one gets its own, so it is loaded only when
    /// shown. Each page gathers the others that are loaded by the same, in their order where that is a tie, so that
    /// whatever loads a page uses most of it. With `isStacked`, they all have one width.
    static std::vector<AtlasPage> LayOut(const std::vector<const Raster*>& pictures,
                                         const std::vector<Loaders>& loaders, bool isStacked);

    Engine::Vector2Int Size() const { return _size; }
    const std::vector<Cell>& Cells() const { return _cells; }
    bool IsStackable() const { return _isStackable; }
    /// In blocks, and without alpha where all its pictures are opaque.
    Engine::PixelFormat Format() const;

    /// Half of its area has at least this many texels to the design pixel.
    float Density() const;

    /// All its levels in its format, each compressed by itself. Any thread may ask.
    std::string Compose(BuildCache& cache) const;

private:
    AtlasPage(std::vector<Cell> cells, bool isStackable);

    std::vector<Cell> _cells;
    bool _isStackable;
    Engine::Vector2Int _size;
};
}
