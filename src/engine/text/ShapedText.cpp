/*
 * Stores text as a row of cells whose advances are already scaled to their font size, and cuts
 * lines from it greedily. Reset must come before the appends, which use its font size and metrics.
 * To walk the lines, pass each line's End as the next first until IsLast is set. Cutting changes
 * no cell, so one shaping serves for any width.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Rounding must not wrap a line that was given just the width it asked for.
constexpr float WidthTolerance = 0.01f;

// The text must not be empty. The line break is tested first because it would also pass as a
// space, and the cast keeps UTF-8 bytes above 127 from turning negative and passing too.
CellKind KindOfFirstCharacter(std::string_view text)
{
    if (text.starts_with('\n'))
        return CellKind::LineBreak;
    if (static_cast<unsigned char>(text.front()) <= ' ')
        return CellKind::Space;
    const bool isDash = text.starts_with('-') || text.starts_with("–") || text.starts_with("—");
    return isDash ? CellKind::Dash : CellKind::Glyph;
}

bool IsBlank(const TextCell& cell)
{
    return cell.Kind == CellKind::Space || cell.Kind == CellKind::LineBreak;
}

/// Whether a line may begin with the visible cell that follows `line`.
bool MayBreakAfter(std::span<const TextCell> line)
{
    // A dash that begins a word is a minus sign.
    const bool isHyphen = line.back().Kind == CellKind::Dash && line.size() > 1 && !IsBlank(line[line.size() - 2]);
    // "co-op" may break after its dash, but "at -5" may not, as that dash follows a space.
    return isHyphen || line.back().Kind == CellKind::Space;
}
}

void ShapedText::Reset(const FontMetrics& metrics, float fontSize)
{
    _cells.clear();
    _metrics = metrics;
    _fontSize = fontSize;
}

void ShapedText::AppendText(const TextSpan& span, const Font& font)
{
    const float size = span.FontSize.value_or(_fontSize);
    for (const ShapedGlyph& glyph : font.Shape(span.Text))
    {
        // Source is the glyph's place in the span's text, so the kind comes from the character and
        // not from the glyph.
        const CellKind kind = KindOfFirstCharacter(span.Text.substr(glyph.Source));
        _cells.push_back({kind, glyph.Id, nullptr, span.Tint, size, glyph.Advance * size, glyph.Offset * size});
    }
}

void ShapedText::AppendSprite(const TextSpan& span, const Ref<Sprite>& sprite)
{
    // A 64 by 32 sprite at size 40 advances 80. With a CapHeight of 0.7 it reaches from -6 to 34,
    // whose middle, 14, is half of a capital's 28.
    const float size = span.FontSize.value_or(_fontSize);
    // Its middle is level with that of capitals and digits.
    _cells.push_back({.Kind = CellKind::Sprite,
                      .Picture = sprite,
                      .FontSize = size,
                      .Advance = size * DivideOrZero(sprite->Size().x, sprite->Size().y),
                      .Offset = {0, size * (_metrics.CapHeight - 1) / 2}});
}

TextLine ShapedText::LineFrom(std::size_t first, float width) const
{
    float pen = 0;
    std::optional<std::size_t> lastBreak;
    for (std::size_t index = first; index < _cells.size(); ++index)
    {
        const TextCell& cell = _cells[index];
        // The line break belongs to the line that it ends. If it is the last cell, the next call
        // finds no cells and gives an empty last line.
        if (cell.Kind == CellKind::LineBreak)
            return Cut(first, index + 1);

        pen += cell.Advance;
        // What has no width, such as an accent, stays with the glyph before it.
        if (index == first || IsBlank(cell) || cell.Advance == 0)
            continue;
        // Noted before the width is tested, so the cell that overflows may itself begin the next
        // line. If all cells of "aa bb" are 12 wide and the width is 50, the last b reaches 60,
        // and the line is cut at cell 3 with a width of 24.
        if (MayBreakAfter(Cells().subspan(first, index - first)))
            lastBreak = index;
        if (pen > width + WidthTolerance)
        {
            // Without a break the word is cut before this cell. The first cell is exempt from the
            // test, so a line takes at least one and the walk moves on.
            TextLine line = Cut(first, lastBreak.value_or(index));
            line.EndsInsideWord = !lastBreak;
            return line;
        }
    }

    TextLine line = Cut(first, _cells.size());
    line.IsLast = true;
    return line;
}

TextLine ShapedText::Cut(std::size_t first, std::size_t end) const
{
    TextLine line{.First = first, .End = end};
    float pen = 0;
    for (const TextCell& cell : Cells().subspan(first, end - first))
    {
        pen += cell.Advance;
        if (!IsBlank(cell))
        {
            // Spaces inside the line count once a visible cell follows them; those at the end do
            // not.
            line.Width = pen;
            line.FontSize = std::max(line.FontSize, cell.FontSize);
        }
    }
    // A line of blanks still needs a height, so it takes its first cell's size, or that of the
    // text if it has no cell.
    if (line.FontSize == 0)
        line.FontSize = first < end ? _cells[first].FontSize : _fontSize;
    return line;
}
}
