#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <unordered_map>

namespace Vasker::Engine
{
struct GlyphImage
{
    /// Null for a glyph that shows nothing.
    std::shared_ptr<Texture> Page;
    Rect Uv;

    /// In ems from the pen, with the field's margin.
    Rect Box;
};

/// The distance fields of one font's glyphs, each made when it is first drawn. A page holds 150 or more. It grows
/// by further pages, so a glyph never moves and no mesh goes stale.
class GlyphAtlas
{
public:
    static constexpr float TexelsPerEm = 64;

    /// How far a field reaches on either side of the outline, in ems.
    static constexpr float Spread = DistanceSpread / TexelsPerEm;

    explicit GlyphAtlas(const Font& font) : _font{font} {}

    const GlyphImage& ImageOf(GlyphId glyph);

private:
    GlyphImage MakeImage(GlyphId glyph);
    TexelBox Reserve(Vector2Int size);

    const Font& _font;
    std::unordered_map<GlyphId, GlyphImage> _images;

    /// The newest page fills up in rows.
    std::shared_ptr<Texture> _page;
    Vector2Int _nextPlace;
    int _rowHeight = 0;
};
}
