/*
 * Sizes, places and pops in the speech bubble. Setup fixes the text, width and pivot and comes
 * before either way of showing: ShowAt puts the bubble at a given point at once, while ShowAbove
 * keeps it at scale 0 until a task has measured it at the end of the frame. `_placing` and
 * `_popping` own the running task and tween, so clearing them stops work that belongs to an
 * earlier showing.
 */
#include "tutorials/overlay/DescriptionView.h"

#include "core/errors/Errors.h"
#include "core/utils/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <cmath>

namespace Vasker::Tutorials
{
namespace
{
const Registered<DescriptionView> Registration;

constexpr float PopStartScale = 0.75f;
constexpr Seconds PopDuration = 0.18s;
constexpr float WidthStep = 16;

Vector2 PivotOf(PivotType pivotType)
{
    switch (pivotType)
    {
    case PivotType::TopCenter:
        return {0.5f, 1};
    case PivotType::MiddleLeft:
        return {0, 0.5f};
    case PivotType::BottomCenter:
        return {0.5f, 0};
    }
    throw ArgumentOutOfRange{"pivotType", static_cast<int>(pivotType)};
}

/// The least width that takes no more lines than `maxWidth` does, which evens the lines out.
float SnugWidthOf(Label& text, float maxWidth)
{
    // Measuring changes the label: its rectangle is left at the last width tried, which can be a
    // step too narrow.
    const auto heightAt = [&text](float width) {
        text.Rectangle().SetLength(Axis::Horizontal, width);
        return text.PreferredHeight();
    };
    float width = std::min(std::ceil(text.PreferredWidth()), maxWidth);
    const float height = heightAt(width);
    // With a limit of 800 and text that needs 1000 on one line, it tries 784, 768 and so on, and
    // keeps the last width that adds no line.
    while (width > WidthStep && heightAt(width - WidthStep) <= height)
        width -= WidthStep;
    return width;
}

/// Where the bounds cross, the lower one holds.
float Clamp(float value, float lower, float upper)
{
    // std::clamp is undefined when the bounds cross, as they do for a bubble wider than the room
    // between its margins.
    return std::max(lower, std::min(value, upper));
}
}

void DescriptionView::Setup(std::string_view text, PivotType pivot, bool withArrow)
{
    Rectangle().SetPivot(PivotOf(pivot));
    _placing = {};
    Text->SetAlignment(pivot == PivotType::MiddleLeft ? TextAlignment::Left : TextAlignment::Center,
                       VerticalTextAlignment::Middle);
    Text->SetText(text);
    const float width = SnugWidthOf(*Text, withArrow ? _maxTextWidth : _maxCaptionWidth);
    Text->HostObject().GetOrAddComponent<LayoutElement>()->SetPreferredWidth(width);
    Arrow->HostObject().SetActive(withArrow);
    PlaceArrow(0, true);
}

void DescriptionView::ShowAt(Vector2 localPosition)
{
    HostObject().SetActive(true);
    Transform().SetLocalPosition(Vector3{localPosition, 0});
    PopIn();
}

void DescriptionView::ShowAbove(Ref<RectTransform> source, Ref<Canvas> canvas, float offsetY, float marginX)
{
    HostObject().SetActive(true);
    _popping = {};
    // Hidden by scale while it stays active; switching it off would run OnDisable and drop
    // `_placing`.
    Transform().SetLocalScale(0);
    _placing = PlaceAndPopIn(std::move(source), std::move(canvas), offsetY, marginX).Detach();
}

Task<> DescriptionView::PlaceAboveClampedToCanvasAsync(Ref<RectTransform> source, Ref<Canvas> canvas, float offsetY,
                                                       float marginX, float arrowEdgePadding)
{
    co_await WaitForEndOfFrame();
    if (!source)
        co_return;

    CurrentEngine().Layout().Rebuild(HostObject());
    const RectTransform& screen = *canvas->Transform().Rectangle();
    const Rect room = screen.LocalRect();
    const Vector2 size = Rectangle().Size();
    const Vector2 top = UiHelpers::GetTopCenterIn(*source, screen, *canvas);
    const Vector2 bottom = UiHelpers::GetBottomCenterIn(*source, screen, *canvas);

    const float halfWidth = size.x / 2;
    // In a room from -540 to 540, a bubble 800 wide with a margin of 12 has its middle between
    // -128 and 128. A source at 300 gives x = 128, and the arrow moves 172 to the right to keep
    // pointing at it.
    const float x = Clamp(top.x, room.Min.x + marginX + halfWidth, room.Max.x - marginX - halfWidth);
    // Above if the bubble fits there, or if there is at least as much room above as below.
    const bool isAbove = room.Max.y - top.y >= std::min(offsetY + size.y, bottom.y - room.Min.y);
    // The pivot is on the edge that faces the source, so the position needs no bubble height.
    Rectangle().SetPivot(PivotOf(isAbove ? PivotType::BottomCenter : PivotType::TopCenter));
    Rectangle().SetAnchoredPosition({x, isAbove ? top.y + offsetY : bottom.y - offsetY});
    PlaceArrow(Clamp(top.x - x, arrowEdgePadding - halfWidth, halfWidth - arrowEdgePadding), isAbove);
}

void DescriptionView::DeclareFields(FieldList& fields)
{
    fields.Add("Text", Text)
        .Add("Arrow", Arrow)
        .Add("arrowYOffset", _arrowYOffset)
        .Add("maxTextWidth", _maxTextWidth)
        .Add("maxCaptionWidth", _maxCaptionWidth);
}

void DescriptionView::OnDisable()
{
    _placing = {};
    _popping = {};
}

Task<> DescriptionView::PlaceAndPopIn(Ref<RectTransform> source, Ref<Canvas> canvas, float offsetY, float marginX)
{
    co_await PlaceAboveClampedToCanvasAsync(source, canvas, offsetY, marginX, 0);
    // A source that has gone leaves the bubble at scale 0, out of sight.
    if (source)
        PopIn();
}

// `x` is measured from the middle of the edge. Pointing up, the arrow is anchored at the top edge
// and mirrored by a y scale of -1, with its offset turned round too.
void DescriptionView::PlaceArrow(float x, bool pointsDown)
{
    const Vector2 edge{0.5f, pointsDown ? 0 : 1};
    const float inwards = pointsDown ? 1 : -1;
    Arrow->HostObject().GetOrAddComponent<LayoutElement>()->SetIgnoresLayout(true);
    Arrow->SetAnchors(edge, edge);
    Arrow->SetPivot({0.5f, 1});
    Arrow->SetAnchoredPosition({x, inwards * _arrowYOffset});
    Arrow->Transform().SetLocalScale({1, inwards, 1});
}

void DescriptionView::PopIn()
{
    _popping = TweenScale(Transform(), 1, PopDuration).From(Vector3{PopStartScale}).WithEase(Ease::OutQuad).Play();
}
}
