/*
 * Drives the one tutorial overlay: it builds it from a prefab, turns it on and off, and shows the
 * darkening, the hand and the bubble. Methods that show something go through ActiveRoot, which
 * first activates an inactive overlay, while those that hide something look at _root and never
 * build one. Activation hides everything first, so each begins with an empty overlay. The other
 * systems learn of both changes from placement messages on the broker.
 */
#include "tutorials/overlay/TutorialViewRootController.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "core/messages/MessagePlacement.h"
#include "core/utils/UiHelpers.h"
#include "episode/camera/CamerasProvider.h"

namespace Vasker::Tutorials
{
namespace
{
constexpr std::string_view PrefabName = "TutorialViewRoot";

/// Between the bubble and what it speaks of, in canvas units.
constexpr float DescriptionGap = 50;

/// Any part may have gone already while the application ends.
template <class T>
void Hide(const Ref<T>& part)
{
    // The reference is tested at each call, because an engine object can go while a Ref to it
    // remains.
    if (part)
        part->HostObject().SetActive(false);
}
}

// Also serves to restart an overlay that is up. HideAll runs in between, so listeners get
// TutorialDeactivated before TutorialActivated, on the very first activation too.
void TutorialViewRootController::ActivateRoot()
{
    // Asked for each time, since the overlay is made in the project's container and the camera
    // comes from the active scene's. It is resolved first, so a failure here leaves the overlay as
    // it was.
    const Ref<Camera> hudCamera = _containers.Active().Resolve<ICamerasProvider>().HudCamera();
    TutorialViewRoot& root = Root();
    HideAll();
    root.HostObject().SetActive(true);
    root.Canvas->SetWorldCamera(hudCamera);
    // Must follow HideAll, which clears the flag. It is set before the message, so a listener that
    // asks IsActive gets true.
    _isActive = true;
    _messageBroker.Publish(MessagePlacement{Placements::Game::TutorialActivated});
}

void TutorialViewRootController::HideAll()
{
    if (!_root)
        return;

    // The parts are switched off one by one as well as the root, so that the next activation shows
    // none of them by itself.
    HideDarken();
    HideDescription();
    HideHand();
    Hide(_root->TutorialMask);
    Hide(_root);
    _isActive = false;
    _messageBroker.Publish(MessagePlacement{Placements::Game::TutorialDeactivated});
}

// Unlike ShowDarken, this keeps a hole that is showing, and leaves the raycast setting as the last
// call made it.
void TutorialViewRootController::SetDarkenImmediately(bool withDarken)
{
    if (!withDarken)
        return HideDarken();

    TutorialViewRoot& root = ActiveRoot();
    // The last lesson may have left it under the mask, which is hidden now.
    if (!root.HasHole())
        root.CloseHole();
    root.Darken->HostObject().SetActive(true);
}

void TutorialViewRootController::ShowDarken(bool disableRaycast)
{
    TutorialViewRoot& root = ActiveRoot();
    root.CloseHole();
    // With disableRaycast the darkening is only a picture, and touches pass to what lies under it.
    root.Darken->SetRaycastTarget(!disableRaycast);
    root.Darken->HostObject().SetActive(true);
}

void TutorialViewRootController::ShowDarkenWithMask(Vector2 maskWorldPosition, float scaleFactor)
{
    TutorialViewRoot& root = ActiveRoot();
    root.CutHole(maskWorldPosition, scaleFactor);
    // Set again here, because an earlier ShowDarken(true) would otherwise still let touches
    // through.
    root.Darken->SetRaycastTarget(true);
    root.Darken->HostObject().SetActive(true);
}

void TutorialViewRootController::HideDarken()
{
    if (_root)
        Hide(_root->Darken);
}

void TutorialViewRootController::ShowHandAt(Vector2 worldPosition, float angle, HandAnimation handAnimation)
{
    TutorialViewRoot& root = ActiveRoot();
    TutorialHandView& hand = *root.TutorialHandView;
    hand.Transform().SetPosition(Vector3{worldPosition, 0});
    hand.Transform().SetLocalRotation(angle);
    // Comes after the position and the angle, since it corrects the hand as placed, against the
    // canvas's own rectangle.
    hand.KeepInSight(root.Rectangle().LocalRect());
    hand.HostObject().SetActive(true);
    hand.Animate(handAnimation);
}

void TutorialViewRootController::HideHand()
{
    if (_root)
        Hide(_root->TutorialHandView);
}

// Copies the hand of the prefab and not that of the overlay, so it neither builds nor activates
// the overlay, and HideHand and HideAll do not touch the copy. Scale and position are reset to put
// it at the parent's origin in its plain size.
Ref<Node> TutorialViewRootController::CreateHandCopy(RectTransform& parent, float angle, HandAnimation handAnimation)
{
    const Ref<TutorialHandView> hand = Instantiate(*Prefab().TutorialHandView, parent.Transform());
    Node& node = hand->Transform();
    node.SetLocalRotation(angle);
    node.SetLocalScale(1);
    node.SetLocalPosition(Vector3{0});
    node.SetActive(true);
    hand->Animate(handAnimation);
    return &node;
}

Ref<Node> TutorialViewRootController::CreateHandCopy(RectTransform& parent, float angle)
{
    return CreateHandCopy(parent, angle, HandAnimation::Tap);
}

void TutorialViewRootController::ShowDescriptionWithBottomCenterPivot(std::string text, Vector2 localPosition,
                                                                      bool withArrow)
{
    DescriptionView& description = *ActiveRoot().DescriptionView;
    description.Setup(text, PivotType::BottomCenter, withArrow);
    description.ShowAt(localPosition);
}

// The bubble hangs from its top centre, without an arrow. For a source whose bottom centre is at y
// = -100 in the canvas, the bubble's top comes to -150.
void TutorialViewRootController::ShowDescriptionBelowRect(std::string text, RectTransform& source)
{
    TutorialViewRoot& root = ActiveRoot();
    const Vector2 bottom = UiHelpers::GetBottomCenterIn(source, root.Rectangle(), *root.Canvas);
    root.DescriptionView->Setup(text, PivotType::TopCenter, false);
    root.DescriptionView->ShowAt(bottom - Vector2{0, DescriptionGap});
}

void TutorialViewRootController::ShowDescriptionAboveRect(std::string text, RectTransform& source, float addLocalY,
                                                          float marginDescriptionInCanvas)
{
    TutorialViewRoot& root = ActiveRoot();
    root.DescriptionView->Setup(text, PivotType::BottomCenter, true);
    // The gap is added to the caller's shift: an addLocalY of 20 makes 70 canvas units.
    root.DescriptionView->ShowAbove(&source, root.Canvas, addLocalY + DescriptionGap, marginDescriptionInCanvas);
}

void TutorialViewRootController::HideDescription()
{
    if (_root)
        Hide(_root->DescriptionView);
}

RectTransform& TutorialViewRootController::MaskRectTransform()
{
    // Goes through Root and not ActiveRoot, so asking for the mask may build the overlay but does
    // not show it or publish anything.
    return *Root().TutorialMask->Transform().Rectangle();
}

Canvas& TutorialViewRootController::RootCanvas()
{
    return *Root().Canvas;
}

TutorialViewRoot& TutorialViewRootController::Prefab()
{
    return *GetPrefab<TutorialViewRoot>(_assets, PrefabName);
}

TutorialViewRoot& TutorialViewRootController::Root()
{
    // The flag decides and not the reference, so the overlay is instantiated once for each
    // controller, even if it has gone since.
    if (!_isBuilt)
    {
        _root = _containers.Project().Instantiate(Prefab());
        _isBuilt = true;
    }
    return *_root;
}

TutorialViewRoot& TutorialViewRootController::ActiveRoot()
{
    if (!_isActive)
        ActivateRoot();
    return Root();
}
}
