#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Vasker::Engine
{
enum class CellKind
{
    Glyph,
    /// A glyph that a line may end with, such as a hyphen.
    Dash,
    Sprite,
    Space,
    LineBreak
};

/// One step of the pen.
struct TextCell
{
    CellKind Kind = CellKind::Glyph;
    GlyphId Glyph = 0;
    Ref<Sprite> Picture;
    std::optional<Color> Tint;
    float FontSize = 0;
    float Advance = 0;

    /// From the pen to a glyph's origin, or to the lower left corner of a sprite, which is FontSize high.
    Vector2 Offset;
};

/// The cells from First to just before End.
struct TextLine
{
    std::size_t First = 0;
    std::size_t End = 0;

    /// Without the spaces at its end.
    float Width = 0;

    /// The largest in it.
    float FontSize = 0;
    bool EndsInsideWord = false;
    bool IsLast = false;
};

/// Text as one long row of glyphs and sprites, which lines of any width can be cut from.
class ShapedText
{
public:
    /// Empties it for text of that font size.
    void Reset(const FontMetrics& metrics, float fontSize);

    /// Bytes that are not UTF-8 and characters that the font lacks become its glyph for the unknown.
    void AppendText(const TextSpan& span, const Font& font);
    void AppendSprite(const TextSpan& span, const Ref<Sprite>& sprite);

    std::span<const TextCell> Cells() const { return _cells; }
    const FontMetrics& Metrics() const { return _metrics; }

    /// The longest line from cell `first` on that is no wider than `width`, or else a single glyph.
    TextLine LineFrom(std::size_t first, float width) const;

private:
    TextLine Cut(std::size_t first, std::size_t end) const;

    std::vector<TextCell> _cells;
    FontMetrics _metrics;
    float _fontSize = 0;
};
}
