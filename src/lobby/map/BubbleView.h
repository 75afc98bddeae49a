#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/text/Label.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// A speech bubble, whose origin is the tip of its tail.
///
/// | Text    | the label                                                                      |
/// | Body    | the rectangle that fits the text, placed as for a speaker on the bubble's left |
/// | margins | left bottom right top: the room that the body leaves to the screen's edges     |
class BubbleView final : public DisposableBehaviour
{
public:
    enum class Side
    {
        Left,
        Right
    };

    Label& Text() const { return *_text; }

    /// Puts it at that world point with its body towards `side`, or as near to there as keeps it within `screen`.
    void PointAt(Vector2 point, Side side, const RectTransform& screen);

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Label> _text;
    Ref<RectTransform> _body;
    Vector4 _margins{};
};
}
