#pragma once

#include "core/views/DisposableBehaviour.h"
#include "data/views/AmountableRewardsView.h"
#include "engine/device/Display.h"
#include "engine/text/Label.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// A bubble that points at its own origin: from above where there is room, and else from below.
///
/// | Text, AmountableRewardsView | what it says                                                                   |
/// | Bubble                      | holds the next three, and has the tip of the tail at its origin                |
/// | Body                        | lays the content out and fits its own height; placed as for a bubble above     |
/// | Tail                        | joins the body's lower edge                                                    |
/// | CornerTail                  | joins its lower left corner instead, for a point at the side of the screen     |
/// | maxWidth                    | of the body; a longer text wraps                                               |
/// | margin                      | between the body and the screen's edges, and from the corner tail's tip to it  |
/// | tailInset                   | the least way from the body's side to the tail's tip, which clears the corner  |
class UITooltipView final : public DisposableBehaviour
{
public:
    /// Fits the bubble to its content and to the screen. Does nothing while it is hidden.
    void Arrange();

    Ref<Label> Text;
    Ref<Data::AmountableRewardsView> AmountableRewardsView;

private:
    void DeclareFields(FieldList& fields) override;

    /// The part of the screen that nothing of the device covers, in the view's own space.
    Rect VisibleArea() const;
    void FitBody();

    /// `room` is the visible area, measured from the tip.
    void PlaceBody(const Rect& room);

    Ref<Node> _bubble;
    Ref<RectTransform> _body;
    Ref<Node> _tail;
    Ref<Node> _cornerTail;
    float _maxWidth = 800;
    float _margin = 16;
    float _tailInset = 68;

    Injected<IDisplay> _display{this};
};
}
