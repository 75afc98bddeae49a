/*
 * Draws arranged text as quads in up to three passes: outlines, glyphs, then sprites. The passes
 * share one walk over the cells, so an outline and its glyph get the same origin. The layout must
 * come from this very text, because its lines are ranges of the text's cells.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// In ems. The rest of the field is needed to smooth the outline's edge.
constexpr float WidestOutline = GlyphAtlas::Spread * 0.8f;

/// Hands `visit` each cell and its origin.
template <class Visit>
void ForEachCell(const ShapedText& text, const TextLayout& layout, Visit visit)
{
    for (const auto& [line, origin] : layout.Lines())
    {
        Vector2 pen = origin;
        for (const TextCell& cell : text.Cells().subspan(line.First, line.End - line.First))
        {
            // The offset shifts this cell alone; the pen moves on by the advance.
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
}

void AddText(Mesh& mesh, const ShapedText& text, const TextLayout& layout, GlyphAtlas& atlas, const TextPaint& paint)
{
    const auto addGlyphs = [&](const Material& material, auto colorOf) {
        ForEachCell(text, layout, [&](const TextCell& cell, Vector2 origin) {
            if (cell.Kind != CellKind::Glyph && cell.Kind != CellKind::Dash)
                return;
            const auto& [page, uv, box] = atlas.ImageOf(cell.Glyph);
            // A glyph that shows nothing, such as a space, has no page and adds no quad.
            if (!page)
                return;
            // The image's box is in ems: an edge at 0.7 lies 28 from the origin at size 40.
            const float size = cell.FontSize * layout.Scale();
            mesh.Use(page, material);
            mesh.Add(MakeQuad({origin + box.Min * size, origin + box.Max * size}, uv, colorOf(cell)));
        });
    };

    // All outlines come first, so that none covers the glyph before it.
    if (paint.OutlineWidth > 0)
    {
        // Turns ems into a share of the field's whole range, which is Spread on either side. An
        // outline half as wide as Spread gives 0.25, and the cap gives 0.4.
        const float growth = std::min(paint.OutlineWidth, WidestOutline) / (2 * GlyphAtlas::Spread);
        addGlyphs(Material::Text(paint.Outline, growth), [&](const TextCell& cell) {
            // The alphas multiply, so an opaque outline under a fill of 0.5 and a tag of 0.5 is
            // drawn at 0.25.
            return Faded(paint.Outline, paint.Fill.A * cell.Tint.value_or(Color{}).A);
        });
    }
    addGlyphs(Material::Text(), [&](const TextCell& cell) {
        // A tag's colour replaces that of the fill but still fades with the fill's alpha.
        return cell.Tint ? Faded(*cell.Tint, paint.Fill.A) : Color32::From(paint.Fill);
    });

    ForEachCell(text, layout, [&](const TextCell& cell, Vector2 origin) {
        // The advance already holds the sprite's width for a height of FontSize, so its
        // proportions are kept.
        const Vector2 size = Vector2{cell.Advance, cell.FontSize} * layout.Scale();
        if (cell.Picture)
            mesh.AddSprite(cell.Picture, {}, {origin, origin + size}, Faded({}, paint.Fill.A));
    });
}
}
