#pragma once

#include "engine/async/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
enum class PivotType
{
    TopCenter,
    MiddleLeft,
    BottomCenter
};

/// The speech bubble. Its parent fills the canvas, and it is anchored at the middle of that.
class DescriptionView final : public Component
{
public:
    /// Also ends the placing of the text before.
    void Setup(std::string_view text, PivotType pivot, bool withArrow);

    void ShowAt(Vector2 localPosition);

    /// It appears once it has been placed.
    void ShowAbove(Ref<RectTransform> source, Ref<Canvas> canvas, float offsetY, float marginX);

    /// At the end of the frame, when the source has been laid out. Where the screen has no room above the source, the
    /// bubble hangs below it instead. Does nothing if the source has gone by then.
    Task<> PlaceAboveClampedToCanvasAsync(Ref<RectTransform> source, Ref<Canvas> canvas, float offsetY, float marginX,
                                          float arrowEdgePadding);

    Ref<Label> Text;
    Ref<RectTransform> Arrow;

private:
    void DeclareFields(FieldList& fields) override;
    void OnDisable() override;

    RectTransform& Rectangle() const { return *Transform().Rectangle(); }
    Task<> PlaceAndPopIn(Ref<RectTransform> source, Ref<Canvas> canvas, float offsetY, float marginX);
    void PlaceArrow(float x, bool pointsDown);
    void PopIn();

    float _arrowYOffset = 0;
    float _maxTextWidth = 800;

    /// Without an arrow it is the caption of a booster, and must keep clear of the boosters' buttons.
    float _maxCaptionWidth = 600;
    Subscription _placing;
    Subscription _popping;
};
}
