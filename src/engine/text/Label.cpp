/*
 * Turns the label's text into a mesh in two cached stages: shaping gives a row of cells, arranging
 * cuts it into placed lines. Setters and layout events drop the stage that they affect, and the
 * next reader redoes it on demand. Measuring needs the shaped cells alone, while drawing, the
 * fitted size and the end of the text need the arranged lines too.
 */
#include "engine/text/Label.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/TextQuads.h"

#include <algorithm>
#include <limits>

namespace Vasker::Engine
{
namespace
{
const Registered<Label> Registration;
}

void Label::SetText(std::string_view text)
{
    // Setting the same text again keeps the cached stages and marks nothing out of date.
    if (text == _text)
        return;
    _text = text;
    OnTextChanged();
}

void Label::SetRichText(bool isRichText)
{
    if (std::exchange(_isRichText, isRichText) != isRichText)
        OnTextChanged();
}

void Label::SetWrap(bool wraps)
{
    if (std::exchange(_style.Wraps, wraps) != wraps)
        OnTextChanged();
}

void Label::SetAlignment(TextAlignment horizontal, VerticalTextAlignment vertical)
{
    _style.Alignment = horizontal;
    _style.VerticalAlignment = vertical;
    // Arranged compares areas alone, so a new alignment in the same area must drop the old one.
    // The preferred size does not depend on alignment, so no new layout is asked for.
    _arrangedArea.reset();
    MarkMeshDirty();
}

Rect Label::TextArea() const
{
    const Rect& whole = Rectangle().LocalRect();
    // Margins of 10, 5, 20 and 15 in a rectangle from (0, 0) to (100, 50) leave (10, 5) to (80,
    // 35).
    return {whole.Min + Vector2{_margins.x, _margins.y}, whole.Max - Vector2{_margins.z, _margins.w}};
}

float Label::PreferredWidth()
{
    return MeasureText(Shaped(), _style, std::numeric_limits<float>::infinity()).x;
}

float Label::PreferredHeight()
{
    // This depends on the present width when the text wraps, so the width must be settled before
    // the height is asked for.
    return MeasureText(Shaped(), _style, TextArea().Width()).y;
}

float Label::FittedFontSize()
{
    return _fontSize * Arranged().Scale();
}

Vector2 Label::EndOfText()
{
    // Arranged must run before _shaped is read directly below, since it brings stale cells up to
    // date.
    const auto& [line, origin] = Arranged().Lines().back();
    Vector2 end{0, _shaped.Metrics().CapHeight * line.FontSize / 2};
    // Counts spaces at the end, which TextLine::Width leaves out, so that a caret moves on when a
    // space is typed.
    for (const TextCell& cell : _shaped.Cells().subspan(line.First))
        end.x += cell.Advance;
    return origin + end * _layout.Scale();
}

LayoutRequest Label::Measure(Axis axis)
{
    if (axis == Axis::Horizontal)
        return {.Preferred = _margins.x + PreferredWidth() + _margins.z};
    return {.Preferred = _margins.y + PreferredHeight() + _margins.w};
}

void Label::DeclareFields(FieldList& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("text", _text)
        .Add("font", _font, Font::DefaultName)
        .Add("fontSize", _fontSize)
        .Add("minFontSize", _minFontSize)
        .Add("richText", _isRichText)
        .Add("alignment", _style.Alignment)
        .Add("verticalAlignment", _style.VerticalAlignment)
        .Add("lineSpacing", _style.LineSpacing)
        .Add("wrap", _style.Wraps)
        .Add("margins", _margins)
        .Add("outlineColor", _outlineColor)
        .Add("outlineWidth", _outlineWidth)
        .Add("sprites", _sprites);
}

void Label::OnEnable()
{
    MarkLayoutDirty(*this);
}

void Label::OnDisable()
{
    MarkLayoutDirty(*this);
}

void Label::OnRectChanged()
{
    // Another width may need another height.
    MarkLayoutDirty(*this);
}

void Label::BuildMesh(Mesh& mesh)
{
    if (_font)
        AddText(mesh, Shaped(), Arranged(), _font->Atlas(), {CurrentColor(), _outlineColor, _outlineWidth});
}

void Label::OnTextChanged()
{
    _isShaped = false;
    _arrangedArea.reset();
    MarkMeshDirty();
    MarkLayoutDirty(*this);
}

const ShapedText& Label::Shaped()
{
    if (std::exchange(_isShaped, true))
        return _shaped;

    // Without a font the text counts as empty, and the label still measures and arranges.
    _shaped.Reset(_font ? _font->Metrics() : FontMetrics{}, _fontSize);
    if (!_font)
        return _shaped;

    if (_isRichText)
        ParseRichText(_text, _spans);
    else
        _spans = {TextSpan{_text}};

    // The spans point into _text, so they are used up here and read afresh after a change of text.
    for (const TextSpan& span : _spans)
    {
        if (!span.IsSprite)
            _shaped.AppendText(span, *_font);
        else if (const Ref<Sprite> sprite = SpriteNamed(span.Text))
            _shaped.AppendSprite(span, sprite);
    }
    return _shaped;
}

const TextLayout& Label::Arranged()
{
    const Rect area = TextArea();
    // An empty _arrangedArea differs from any area and so forces a new arrangement. With a
    // minFontSize of 20 and a fontSize of 40, the scale may fall to 0.5; without a minimum it
    // stays 1.
    if (std::exchange(_arrangedArea, area) != area)
        _layout.Arrange(Shaped(), _style, area, _minFontSize ? DivideOrZero(*_minFontSize, _fontSize) : 1);
    return _layout;
}

Ref<Sprite> Label::SpriteNamed(std::string_view name) const
{
    // Entries can be null, so each is tested before its name is read. If two share a name, the
    // first wins.
    const auto hasName = [name](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == name; };
    const auto found = std::ranges::find_if(_sprites, hasName);
    return found != _sprites.end() ? *found : nullptr;
}
}
