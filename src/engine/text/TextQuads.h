#pragma once

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

namespace Vasker::Engine
{
struct TextPaint
{
    /// Its alpha also fades what has a colour of its own: tagged text, sprites and the outline.
    Color Fill;
    Color Outline;

    /// In ems.
    float OutlineWidth = 0;
};

/// Adds the quads of `text` where `layout` has put its lines.
void AddText(Mesh& mesh, const ShapedText& text, const TextLayout& layout, GlyphAtlas& atlas, const TextPaint& paint);
}
