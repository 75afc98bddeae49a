/*
 * Carries a point of one rectangle into another's own space by way of the screen, which both
 * canvases can map to. The three public functions differ in the normalized point they ask for,
 * where x runs from 0 at the left and y from 0 at the bottom to 1 at the top.
 */
#include "core/utils/UiHelpers.h"

namespace Vasker::Core::UiHelpers
{
namespace
{
Vector2 GetPointIn(Vector2 normalized, const RectTransform& sourceRect, const RectTransform& targetRect,
                   const Canvas& targetCanvas)
{
    const Ref<Canvas> ownCanvas = sourceRect.HostObject().GetComponentInParent<Canvas>();
    // A source under no canvas is taken to be on the target's.
    const Canvas& sourceCanvas = ownCanvas ? *ownCanvas : targetCanvas;
    const Vector2 onScreen = sourceCanvas.WorldToScreenMap().Apply(sourceRect.WorldPointAt(normalized));
    return targetRect.Transform().InverseTransformPoint(targetCanvas.WorldToScreenMap().Inverse().Apply(onScreen));
}
}

Vector2 GetTopLeftIn(const RectTransform& sourceRect, const RectTransform& targetRect, const Canvas& targetCanvas)
{
    return GetPointIn({0, 1}, sourceRect, targetRect, targetCanvas);
}

Vector2 GetTopCenterIn(const RectTransform& sourceRect, const RectTransform& targetRect, const Canvas& targetCanvas)
{
    return GetPointIn({0.5f, 1}, sourceRect, targetRect, targetCanvas);
}

Vector2 GetBottomCenterIn(const RectTransform& sourceRect, const RectTransform& targetRect, const Canvas& targetCanvas)
{
    return GetPointIn({0.5f, 0}, sourceRect, targetRect, targetCanvas);
}
}
