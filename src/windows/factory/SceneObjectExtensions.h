/*
 * Fills the parent by anchors rather than by a fixed size, so the node follows when the parent is
 * resized; the zero offsets leave no margin.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
inline namespace SceneObjectExtensions
{
/// Stretches the node over its parent.
inline RectTransform& ToFullScreenRect(Node& node)
{
    RectTransform& rectangle = *node.GetOrAddComponent<RectTransform>();
    node.SetLocalScale(1);
    rectangle.SetAnchors({0, 0}, {1, 1});
    rectangle.SetOffsets({}, {});
    return rectangle;
}
}
}
