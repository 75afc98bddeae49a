#include "engine/text/TextQuads.h"

#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// In ems. The rest of the field is needed to smooth the outline's edge.
constexpr float WidestOutline = GlyphAtlas::Spread * 0.8f;

/// In ems: the room around a glyph for smoothing it, which is half a pixel of the smallest text that can be read.
constexpr float SoftEdge = 1.0f / 16;

/// Hands `visit` each cell and its origin.
template <class Visit>
void ForEachCell(const ShapedText& text, const TextLayout& layout, Visit visit)
{
    for (const auto& [line, origin] : layout.Lines())
    {
        Vector2 pen = origin;
        for (const TextCell& cell : text.Cells().subspan(line.First, line.End - line.First))
        {
            visit(cell, pen + cell.Offset * layout.Scale());
            pen.x += cell.Advance * layout.Scale();
        }
    }
}

Color32 Faded(Color color, float alpha)
{
    color.A *= alpha;
    return Color32::From(color);
}

/// `growth` is in ems.
void AddGlyph(Mesh& mesh, const GlyphImage& image, Vector2 origin, float fontSize, float growth, Color32 color)
{
    if (!image.Page)
        return;

    // Most of the field's margin would only be drawn as transparent pixels.
    const Vector2 cut = std::max(GlyphAtlas::Spread - growth - SoftEdge, 0.0f) / image.Box.Size();
    const auto trimmed = [cut](const Rect& whole) { return Rect{whole.PointAt(cut), whole.PointAt(1.0f - cut)}; };
    const Rect box{origin + image.Box.Min * fontSize, origin + image.Box.Max * fontSize};
    mesh.Use(image.Page, Material::Text(growth / GlyphAtlas::Spread));
    mesh.Add(MakeQuad(trimmed(box), trimmed(image.Uv), color));
}
}

void AddText(Mesh& mesh, const ShapedText& text, const TextLayout& layout, GlyphAtlas& atlas, const TextPaint& paint)
{
    const auto addGlyphs = [&](float growth, auto colorOf) {
        ForEachCell(text, layout, [&](const TextCell& cell, Vector2 origin) {
            if (cell.Kind != CellKind::Glyph && cell.Kind != CellKind::Dash)
                return;
            const Color fill = cell.Tint ? *cell.Tint * Color{1, 1, 1, paint.Fill.A} : paint.Fill;
            AddGlyph(mesh, atlas.ImageOf(cell.Glyph), origin, cell.FontSize * layout.Scale(), growth, colorOf(fill));
        });
    };

    // All outlines come first, so that none covers the glyph before it. They fade faster than the glyphs, through
    // which they would show.
    const auto outlineColor = [&](Color fill) { return Faded(paint.Outline, fill.A * fill.A); };
    if (paint.OutlineWidth > 0)
        addGlyphs(std::min(paint.OutlineWidth, WidestOutline), outlineColor);
    addGlyphs(0, Color32::From);

    ForEachCell(text, layout, [&](const TextCell& cell, Vector2 origin) {
        const Vector2 size = Vector2{cell.Advance, cell.FontSize} * layout.Scale();
        if (cell.Picture)
            mesh.AddSprite(cell.Picture, {}, {origin, origin + size}, Faded({}, paint.Fill.A));
    });
}
}
