/*
 * Declares the controller that the lessons use to show the overlay, and through which others get
 * loose copies of its hand. Its state is a reference to the overlay and two flags, one for having
 * been built and one for being active. The first showing call sets both, and HideAll clears only
 * the second, so the same overlay serves lesson after lesson.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "core/messages/MessageBroker.h"
#include "engine/di/SceneContainers.h"
#include "lobby/ports/Tutorials.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/overlay/TutorialViewRoot.h"

namespace Vasker::Tutorials
{

/// Builds the overlay when it is first needed, which must be after the common assets have been loaded.
class TutorialViewRootController final : public ITutorialViewRootController, public ITutorialHandFactory
{
public:
    // Only keeps the references, so it may run before the assets are loaded. All three services
    // must outlive the controller.
    TutorialViewRootController(IAssetsProvider& assets, const SceneContainers& containers,
                               IMessageBrokerService& messageBroker)
        : _assets{assets}, _containers{containers}, _messageBroker{messageBroker}
    {
    }

    void ActivateRoot() override;
    // Does nothing before the overlay is built. After that it publishes TutorialDeactivated at
    // each call, even if nothing was showing.
    void HideAll() override;
    bool IsActive() const override { return _isActive; }

    void SetDarkenImmediately(bool withDarken) override;
    void ShowDarken(bool disableRaycast) override;
    void ShowDarkenWithMask(Vector2 maskWorldPosition, float scaleFactor) override;
    void HideDarken() override;

    void ShowHandAt(Vector2 worldPosition, float angle, HandAnimation handAnimation) override;
    void HideHand() override;
    Ref<Node> CreateHandCopy(RectTransform& parent, float angle, HandAnimation handAnimation) override;
    Ref<Node> CreateHandCopy(RectTransform& parent, float angle) override;

    void ShowDescriptionWithBottomCenterPivot(std::string text, Vector2 localPosition, bool withArrow) override;
    void ShowDescriptionBelowRect(std::string text, RectTransform& source) override;
    void ShowDescriptionAboveRect(std::string text, RectTransform& source, float addLocalY,
                                  float marginDescriptionInCanvas) override;
    void HideDescription() override;

    RectTransform& MaskRectTransform() override;
    Canvas& RootCanvas() override;

private:
    TutorialViewRoot& Prefab();
    TutorialViewRoot& Root();
    TutorialViewRoot& ActiveRoot();

    IAssetsProvider& _assets;
    // Used for two lifetimes: the project's container makes the overlay, and the active scene's
    // gives the HUD camera.
    const SceneContainers& _containers;
    IMessageBrokerService& _messageBroker;
    // Null until the first use, and again once the overlay has been destroyed.
    Ref<TutorialViewRoot> _root;
    bool _isBuilt = false;
    // Hiding single parts leaves this true; only HideAll clears it.
    bool _isActive = false;
};
}
