/*
 * Measures text, finds the scale at which it fits a box, and places its lines there. One walk over
 * the lines serves all three, so measuring and placing agree. The cells are never rescaled: a
 * smaller scale is tried by giving the full-size text more room.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Vasker::Engine
{
namespace
{
/// Hands `visit` each line and the depth of its baseline under the top of the text. Gives the size of the whole.
template <class Visit>
Vector2 ForEachLine(const ShapedText& text, const ParagraphStyle& style, float width, Visit visit)
{
    const FontMetrics& metrics = text.Metrics();
    const float room = style.Wraps ? width : std::numeric_limits<float>::infinity();
    TextLine line = text.LineFrom(0, room);
    // With an Ascent of 1, a Descent of 0.25 and size 40, the baselines lie at 40 and 90 and two
    // lines are 100 high. LineSpacing affects just the step of 50 between them.
    float depth = metrics.Ascent * line.FontSize;
    float widest = 0;
    while (true)
    {
        visit(line, depth);
        widest = std::max(widest, line.Width);
        const float descent = metrics.Descent * line.FontSize;
        if (line.IsLast)
            return {widest, depth + descent};

        line = text.LineFrom(line.End, room);
        depth += (descent + metrics.Ascent * line.FontSize) * style.LineSpacing;
    }
}

bool Fits(const ShapedText& text, const ParagraphStyle& style, Vector2 room)
{
    constexpr float Tolerance = 0.01f;
    bool breaksWord = false;
    const Vector2 size =
        ForEachLine(text, style, room.x, [&](const TextLine& line, float) { breaksWord |= line.EndsInsideWord; });
    // A broken word counts as not fitting even if its pieces do. The width still matters, as a
    // lone glyph or an unwrapped line can exceed it.
    return !breaksWord && size.x <= room.x + Tolerance && size.y <= room.y + Tolerance;
}

float LargestScaleThatFits(const ShapedText& text, const ParagraphStyle& style, Vector2 room, float smallest)
{
    if (smallest >= 1 || Fits(text, style, room))
        return 1;

    constexpr float Precision = 0.002f;
    // This lower bound is not tested: if nothing larger fits, it is returned and the text sticks
    // out. It stays above zero because Arrange divides by the result.
    float fitting = std::max(smallest, Precision);
    for (float tooLarge = 1; tooLarge - fitting > Precision;)
    {
        // Text at scale 0.5 fits a room 200 wide if at full size it fits 400. Starting from 0.5,
        // eight halvings reach the precision.
        const float middle = (fitting + tooLarge) / 2;
        (Fits(text, style, room / middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// The part of the spare room that comes before the text: none, half or all.
template <class Alignment>
float LeadingShare(Alignment alignment)
{
    // Relies on the enumerators' order: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}
}

Vector2 MeasureText(const ShapedText& text, const ParagraphStyle& style, float width)
{
    // The walk would give empty text the height of one line, so it is answered apart.
    return text.Cells().empty() ? Vector2{} : ForEachLine(text, style, width, [](const TextLine&, float) {});
}

void TextLayout::Arrange(const ShapedText& text, const ParagraphStyle& style, const Rect& box, float smallestScale)
{
    _scale = LargestScaleThatFits(text, style, box.Size(), smallestScale);
    _lines.clear();
    const Vector2 size = ForEachLine(text, style, box.Width() / _scale, [&](const TextLine& line, float depth) {
        const float indent = (box.Width() - line.Width * _scale) * LeadingShare(style.Alignment);
        _lines.push_back({line, {box.Min.x + indent, box.Max.y - depth * _scale}});
    });

    // The full height is known only after the walk, so the lines are placed from the top and then
    // lowered together.
    const float drop = (box.Height() - size.y * _scale) * LeadingShare(style.VerticalAlignment);
    for (Line& line : _lines)
        line.Origin.y -= drop;
}
}
