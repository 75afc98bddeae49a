/*
 * Runs the lesson in two steps, each with its own lifted element and picture. The first lights up
 * the collection tab and listens to the broker until the matching screen opens; the second waits
 * for the end of the frame, freezes that screen's list and shows the hand at the claim button
 * until the click. The subscriptions are locals of their step, so the first picture is gone before
 * the second is drawn.
 */
#include "tutorials/lessons/TutorialCollections.h"

#include "core/widgets/RectTransformExtensions.h"
#include "engine/async/Waits.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/collections/CollectionsView.h"
#include "lobby/navigation/screens/MessageLobbyScreenSelected.h"
#include "tutorials/lessons/LessonSteps.h"
#include "tutorials/overlay/ButtonExtensions.h"

namespace Vasker::Tutorials
{
namespace
{
constexpr Vector2 HandPoint{0.8f, 0.5f};

float WidthOf(const Component& view)
{
    return view.Transform().Rectangle()->Size().x;
}
}

Task<> TutorialCollections::Execute(CancellationToken token)
{
    // A cancelled first step yields an empty optional, so the second is skipped and the lesson
    // ends without an error.
    if (const std::optional<Screen> screen = co_await SuppressCancellation(LeadToTheScreen(token)))
        co_await SuppressCancellation(LeadToTheReward(*screen, token));
}

Task<TutorialCollections::Screen> TutorialCollections::LeadToTheScreen(CancellationToken token)
{
    RectTransform& tab = _tabs.Get(LobbyFeatureType::Collection);
    const Subscription lifted = Lift(tab.HostObject());
    const Subscription picture = ShowOn(_overlay, [this, &tab] {
        _overlay.ShowDarken(false);
        _overlay.ShowDescriptionAboveRect(TutorialData->DefaultText(), tab, 0, BubbleMargin);
    });

    Screen screen;
    const auto keep = [&screen](const MessageLobbyScreenSelected& message) {
        // The cast gives null for any other screen, so selecting one leaves the wait going.
        if (const Screen opened = std::dynamic_pointer_cast<Screen::element_type>(message.LobbyScreenPresenter))
            screen = opened;
    };
    const Subscription listening = _broker.Receive<MessageLobbyScreenSelected>().Subscribe(keep);
    co_await WaitUntil([&screen] { return screen != nullptr; }, token);
    co_return screen;
}

Task<> TutorialCollections::LeadToTheReward(Screen screen, CancellationToken token)
{
    co_await WaitForEndOfFrame(token);
    const auto list = screen->View->SceneObject().GetComponent<CollectionsView>();
    const Ref<CollectionPanelView> panel = list->FirstPanel();
    const auto claim = _hud.ScreensRoot().HostObject().GetComponentInChildren<CollectionClaimButtonView>();

    // The picture is redrawn only when the window changes size, so a scrolled panel would slide
    // away from the hand.
    const Subscription frozen = Disable(list->ScrollRect);
    const Subscription lifted = Lift(panel->HostObject());
    const Subscription picture = ShowOn(_overlay, [this, list, panel, claim] {
        _overlay.ShowHandAt(GameCore::WorldPositionForNormalizedPointInRect(*claim->Transform().Rectangle(), HandPoint),
                            HandAngle, HandAnimation::Tap);
        _overlay.ShowDarken(false);
        // A list 1000 wide with a panel of 900 gives a margin of 50, which keeps the bubble within
        // the width of a centred panel.
        _overlay.ShowDescriptionAboveRect(std::string{RewardText}, *panel->MainItemParent, 0,
                                          (WidthOf(*list) - WidthOf(*panel)) / 2);
    });
    co_await WaitForClickAsync(*panel->CollectionClaimButtonView->Button->Button(), token);
}
}
