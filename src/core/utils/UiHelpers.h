#pragma once

#include "core/Prelude.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

/// Each gives the point, in the own space of `targetRect` on `targetCanvas`, that covers a point of `sourceRect` on the
/// screen. The source may be on another canvas.
namespace Vasker::Core::UiHelpers
{
Vector2 GetTopLeftIn(const RectTransform& sourceRect, const RectTransform& targetRect, const Canvas& targetCanvas);
Vector2 GetTopCenterIn(const RectTransform& sourceRect, const RectTransform& targetRect, const Canvas& targetCanvas);
Vector2 GetBottomCenterIn(const RectTransform& sourceRect, const RectTransform& targetRect, const Canvas& targetCanvas);
}
