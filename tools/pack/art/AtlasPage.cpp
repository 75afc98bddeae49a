#include "pack/art/AtlasPage.h"

#include "engine/catalogue/Compression.h"
#include "pack/BuildCache.h"
#include "pack/art/BlockEncoder.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace Vasker::Pack
{
using Engine::Vector2Int;
using Cell = AtlasPage::Cell;

namespace
{
constexpr int SharedPageSide = 2048;
constexpr int MaxSharingArea = SharedPageSide * SharedPageSide / 4;

/// Places the cells on one page. False when they do not all fit.
bool TryPlace(std::span<Cell> cells)
{
    std::vector<stbrp_rect> boxes;
    for (const Cell& cell : cells)
        boxes.push_back({.w = cell.Area.Size.x / AtlasPage::Grid, .h = cell.Area.Size.y / AtlasPage::Grid});

    constexpr int Columns = SharedPageSide / AtlasPage::Grid;
    stbrp_context packer;
    std::array<stbrp_node, Columns> skyline;
    stbrp_init_target(&packer, Columns, Columns, skyline.data(), Columns);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size())))
        return false;

    for (std::size_t index = 0; index < cells.size(); ++index)
        cells[index].Area.Origin = Vector2Int{boxes[index].x, boxes[index].y} * AtlasPage::Grid;
    return true;
}

/// A cell that waits for a page, and what loads its picture.
struct Waiting
{
    Cell Placed;
    const AtlasPage::Loaders* Loaders;
};

/// How many of `loaders` are not yet among `page`'s, and how many are. Both are sorted.
std::pair<std::size_t, std::size_t> Overlap(const AtlasPage::Loaders& loaders, const AtlasPage::Loaders& page)
{
    std::size_t shared = 0;
    for (auto one = loaders.begin(), other = page.begin(); one != loaders.end() && other != page.end();)
    {
        if (*one == *other)
            ++shared;
        if (*one <= *other)
            ++one;
        else
            ++other;
    }
    return {loaders.size() - shared, shared};
}

/// Brings a page's worth of cells to the front: first the one that the fewest load, then each time the one that adds
/// the fewest loaders to the page and shares the most with it. Of equals, the earlier stays first.
void GatherPageful(std::span<Waiting> waiting)
{
    AtlasPage::Loaders pageLoaders;
    for (std::size_t count = 0, area = 0; count < waiting.size() && area < SharedPageSide * SharedPageSide; ++count)
    {
        const auto rest = waiting.subspan(count);
        const auto cost = [&](const Waiting& cell) {
            const auto [added, shared] = Overlap(*cell.Loaders, pageLoaders);
            return count == 0 ? std::pair{added, std::size_t{0}} : std::pair{added, ~shared};
        };
        const auto best = std::ranges::min_element(rest, {}, cost);
        std::rotate(rest.begin(), best, best + 1);

        AtlasPage::Loaders joined;
        std::ranges::set_union(pageLoaders, *rest.front().Loaders, std::back_inserter(joined));
        pageLoaders = std::move(joined);
        area += rest.front().Placed.Area.Size.x * rest.front().Placed.Area.Size.y;
    }
}

/// Places as many of the first cells as fit on one page, and takes them out. Later ones might fill its gaps, but then
/// a scene would have to load a whole page for one stray sprite.
std::vector<Cell> TakePageful(std::span<Waiting>& waiting)
{
    GatherPageful(waiting);
    std::vector<Cell> cells;
    for (int area = 0; area < SharedPageSide * SharedPageSide && cells.size() < waiting.size();)
    {
        cells.push_back(waiting[cells.size()].Placed);
        area += cells.back().Area.Size.x * cells.back().Area.Size.y;
    }
    while (!TryPlace(cells))
        cells.pop_back();

    waiting = waiting.subspan(cells.size());
    return cells;
}
}

AtlasPage::AtlasPage(std::vector<Cell> cells, bool isStackable)
    : _cells{std::move(cells)}, _isStackable{isStackable}, _size{isStackable ? SharedPageSide : 0, 0}
{
    for (const Cell& cell : _cells)
        _size = glm::max(_size, cell.Area.Origin + cell.Area.Size);
}

std::vector<AtlasPage> AtlasPage::LayOut(const std::vector<const Raster*>& pictures,
                                         const std::vector<Loaders>& loaders, bool isStacked)
{
    std::vector<AtlasPage> pages;
    std::vector<Waiting> sharing;
    for (std::size_t index = 0; index < pictures.size(); ++index)
    {
        const Vector2Int size = (pictures[index]->Size() + 2 * Padding + Grid - 1) / Grid * Grid;
        const Cell cell{pictures[index], {{}, size}};
        if (std::max(size.x, size.y) > SharedPageSide || size.x * size.y > MaxSharingArea)
            pages.push_back(AtlasPage{{cell}, false});
        else
            sharing.push_back({cell, &loaders.at(index)});
    }
    for (std::span<Waiting> waiting = sharing; !waiting.empty();)
        pages.push_back(AtlasPage{TakePageful(waiting), isStacked});
    return pages;
}

float AtlasPage::Density() const
{
    std::multimap<float, int> areasByDensity;
    int unvisited = 0;
    for (const Cell& cell : _cells)
    {
        const int area = cell.Area.Size.x * cell.Area.Size.y;
        areasByDensity.emplace(static_cast<float>(cell.Picture->Size().x) / cell.Picture->Box().Width(), area);
        unvisited += area;
    }

    const int half = unvisited / 2;
    return std::ranges::find_if(areasByDensity, [&](const auto& cell) { return (unvisited -= cell.second) <= half; })
        ->first;
}

Engine::PixelFormat AtlasPage::Format() const
{
    // What lies between the cells is never drawn, so it need not be opaque.
    const bool isOpaque = std::ranges::all_of(_cells, [](const Cell& cell) { return cell.Picture->IsOpaque(); });
    return isOpaque ? Engine::PixelFormat::OpaqueBlocks : Engine::PixelFormat::Blocks;
}

std::string AtlasPage::Compose(BuildCache& cache) const
{
    std::string inputs = fmt::format("{};", _size.x);
    for (const Cell& cell : _cells)
    {
        const auto [origin, size] = cell.Region();
        inputs += fmt::format("{} {} {} {} {};", cell.Picture->Hash(), origin.x, origin.y, size.x, size.y);
    }

    return cache.Get(Product::Page, inputs, [this, format = Format()] {
        Bitmap level{_size};
        for (const Cell& cell : _cells)
            level.Fill(cell.Area, cell.Picture->Unpack(), cell.Region().Origin);

        std::string frames = Engine::Compress(EncodeBlocks(level, format));
        for (int count = 1; count < Levels; ++count)
        {
            level = level.Halved();
            frames += Engine::Compress(EncodeBlocks(level, format));
        }
        return frames;
    });
}
}
