#pragma once

#include "engine/text/ShapedText.h"

namespace Vasker::Engine
{
enum class TextAlignment
{
    Left,
    Center,
    Right
};

enum class VerticalTextAlignment
{
    Top,
    Middle,
    Bottom
};

struct ParagraphStyle
{
    TextAlignment Alignment = TextAlignment::Center;
    VerticalTextAlignment VerticalAlignment = VerticalTextAlignment::Middle;

    /// A factor on the font's own distance between baselines.
    float LineSpacing = 1;
    bool Wraps = true;
};

/// The room that `text` takes at its full size when it is given `width`.
Vector2 MeasureText(const ShapedText& text, const ParagraphStyle& style, float width);

/// The lines of a text in a box. What does not fit sticks out on the sides that it is not aligned to.
class TextLayout
{
public:
    struct Line
    {
        TextLine Cells;

        /// Where the pen starts, on the baseline.
        Vector2 Origin;
    };

    /// Shrinks the text as far as `smallestScale` if that helps it fit, and sooner than break a word.
    void Arrange(const ShapedText& text, const ParagraphStyle& style, const Rect& box, float smallestScale);

    /// At least one, once arranged.
    std::span<const Line> Lines() const { return _lines; }

    /// The factor on all of the text's measures.
    float Scale() const { return _scale; }

private:
    std::vector<Line> _lines;
    float _scale = 1;
};
}
