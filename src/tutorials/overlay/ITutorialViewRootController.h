#pragma once

#include "engine/scene/Node.h"
#include "tutorials/Prelude.h"

namespace Vasker::Engine
{
class Canvas;
}

namespace Vasker::Tutorials
{
enum class HandAnimation
{
    None,
    MovingBackAndForward,
    Tap,
    Spread,
    Drag
};

/// The one overlay that every lesson draws on. It outlives the scenes, so whoever shows it must hide it.
/// Showing any part of it brings it up first. Angles are in degrees, counter-clockwise.
class ITutorialViewRootController
{
public:
    virtual ~ITutorialViewRootController() = default;

    /// Brings the overlay up, empty, in the active scene.
    virtual void ActivateRoot() = 0;
    virtual void HideAll() = 0;
    virtual bool IsActive() const = 0;

    virtual void SetDarkenImmediately(bool withDarken) = 0;
    virtual void ShowDarken(bool disableRaycast) = 0;

    /// Taps inside the hole reach whatever lies behind it.
    virtual void ShowDarkenWithMask(Vector2 maskWorldPosition, float scaleFactor) = 0;
    virtual void HideDarken() = 0;

    virtual void ShowHandAt(Vector2 worldPosition, float angle, HandAnimation handAnimation) = 0;
    virtual void HideHand() = 0;

    /// The caller destroys it.
    virtual Ref<Node> CreateHandCopy(RectTransform& parent, float angle, HandAnimation handAnimation) = 0;

    virtual void ShowDescriptionWithBottomCenterPivot(std::string text, Vector2 localPosition, bool withArrow) = 0;
    virtual void ShowDescriptionBelowRect(std::string text, RectTransform& source) = 0;

    /// The bubble keeps `marginDescriptionInCanvas` from the screen's sides, and its arrow points at the source.
    virtual void ShowDescriptionAboveRect(std::string text, RectTransform& source, float addLocalY,
                                          float marginDescriptionInCanvas) = 0;
    virtual void HideDescription() = 0;

    virtual RectTransform& MaskRectTransform() = 0;
    virtual Canvas& RootCanvas() = 0;
};
}
