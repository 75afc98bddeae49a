#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Vasker::Engine
{
/// Text in a rectangle of a canvas, sharp at any scale. Measuring needs no GL, and works in a template too.
///
/// | text                         | UTF-8, with the tags of ParseRichText unless richText is false                |
/// | font, fontSize               | the font is "Default" unless another is named                                 |
/// | minFontSize                  | when given, text that does not fit shrinks as far as this                     |
/// | alignment, verticalAlignment | Left, Center or Right; Top, Middle or Bottom                                  |
/// | margins                      | left bottom right top                                                         |
/// | wrap, lineSpacing            | the spacing is a factor                                                       |
/// | outlineColor, outlineWidth   | the width is a fraction of the font size, up to 0.15                          |
/// | sprites                      | those that tags may name. Any other takes no room, and a released one is blank |
class Label final : public Graphic, public ILayoutElement
{
public:
    /// Pointers pass through a label unless it is made a raycast target.
    Label() { SetRaycastTarget(false); }

    /// With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    void SetRichText(bool isRichText);
    void SetWrap(bool wraps);
    void SetAlignment(TextAlignment horizontal, VerticalTextAlignment vertical);

    /// Left, bottom, right and top.
    Vector4 Margins() const { return _margins; }

    /// The rectangle less the margins.
    Rect TextArea() const;

    /// Of the longest line if none is wrapped or shrunk, without the margins.
    float PreferredWidth();

    /// Of the text wrapped to the present width and not shrunk, without the margins.
    float PreferredHeight();

    /// The font size once the text has shrunk to fit.
    float FittedFontSize();

    /// Where a further character would begin, halfway up a capital, in the node's own space.
    Vector2 EndOfText();

    LayoutRequest Measure(Axis axis) override;

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { OnTextChanged(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void BuildMesh(Mesh& mesh) override;

    void OnTextChanged();
    const ShapedText& Shaped();
    const TextLayout& Arranged();
    Ref<Sprite> SpriteNamed(std::string_view name) const;

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 40;
    std::optional<float> _minFontSize;
    bool _isRichText = true;
    ParagraphStyle _style;
    Vector4 _margins;
    Color _outlineColor{0, 0, 0};
    float _outlineWidth = 0;
    std::vector<Ref<Sprite>> _sprites;

    // Worked out on demand. These keep their memory from one text to the next.
    std::vector<TextSpan> _spans;
    ShapedText _shaped;
    bool _isShaped = false;
    TextLayout _layout;
    std::optional<Rect> _arrangedArea;
};
}
