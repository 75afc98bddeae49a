#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Math.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vasker::Engine
{
class GlyphAtlas;

/// A glyph's number in its font. 0 is what the font shows for a character that it lacks.
using GlyphId = std::uint32_t;

/// In ems. Ascent and Descent both count away from the baseline.
struct FontMetrics
{
    float Ascent = 0;
    float Descent = 0;
    float CapHeight = 0;
};

/// In ems.
struct ShapedGlyph
{
    GlyphId Id = 0;

    /// The byte of the text at which its character begins.
    std::size_t Source = 0;
    Vector2 Offset;
    float Advance = 0;
};

/// One straight piece of a closed contour.
struct Edge
{
    Vector2 From;
    Vector2 To;
};

/// A scalable typeface. It measures in ems, which are fractions of the font size, with y pointing up.
class Font final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Font;

    /// The font of a label that names none.
    static constexpr std::string_view DefaultName = "Default";

    /// Copies the bytes of a TrueType or OpenType file. Throws std::runtime_error when they are damaged.
    Font(std::string name, std::span<const std::byte> file);
    ~Font() override;

    const FontMetrics& Metrics() const { return _metrics; }

    /// The kerned glyphs of UTF-8 text, from left to right. Good until the next call.
    std::span<const ShapedGlyph> Shape(std::string_view text) const;

    /// The contours, within `tolerance` of the true curves. They may overlap. None for a blank or a damaged glyph.
    std::vector<Edge> Outline(GlyphId glyph, float tolerance) const;

    /// Shared by all the text in this font, which can therefore be drawn in one batch.
    GlyphAtlas& Atlas() const { return *_atlas; }

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unique_ptr<GlyphAtlas> _atlas;
    FontMetrics _metrics;
};
}
