#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Vasker::Engine
{
namespace
{
constexpr int PageSize = 1024;

/// In ems. Too little to see in a glyph that fills the screen.
constexpr float CurveTolerance = 0.0005f;

/// In ems from the pen. Only a damaged font has a glyph that reaches further, and it might not fit a page.
constexpr float LongestReach = 4;
}

const GlyphImage& GlyphAtlas::ImageOf(GlyphId glyph)
{
    const auto known = _images.find(glyph);
    return known != _images.end() ? known->second : _images.emplace(glyph, MakeImage(glyph)).first->second;
}

GlyphImage GlyphAtlas::MakeImage(GlyphId glyph)
{
    std::vector<Edge> outline = _font.Outline(glyph, CurveTolerance);
    const auto isTooFar = [](const Edge& edge) { return glm::length(edge.To) > LongestReach; };
    if (outline.empty() || std::ranges::any_of(outline, isTooFar))
        return {};

    for (Edge& edge : outline)
        edge = {edge.From * TexelsPerEm, edge.To * TexelsPerEm};
    const DistanceField field = DistanceField::Of(outline, DistanceSpread);
    const TexelBox place = Reserve(field.Size);
    _page->Update(place, field.Texels);

    const Rect box{Vector2{field.Origin} / TexelsPerEm, Vector2{field.Origin + field.Size} / TexelsPerEm};
    return {_page, _page->UvOf(place), box};
}

TexelBox GlyphAtlas::Reserve(Vector2Int size)
{
    if (_nextPlace.x + size.x > PageSize)
        _nextPlace = {0, _nextPlace.y + std::exchange(_rowHeight, 0)};
    if (!_page || _nextPlace.y + size.y > PageSize)
    {
        _page = std::make_shared<Texture>(Vector2Int{PageSize}, PixelFormat::Distance);
        _nextPlace = {};
        _rowHeight = 0;
    }

    // No gap is needed: every field fades to nothing at its border.
    const TexelBox place{_nextPlace, size};
    _nextPlace.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return place;
}
}
