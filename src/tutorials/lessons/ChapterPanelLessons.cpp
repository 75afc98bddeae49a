/*
 * Plays the lessons on a chapter's play button. The shared Execute lets the derived class prepare
 * the map, finds the panel, the character and the button, lifts them over the darkening, switches
 * scrolling off and shows the text until WaitUser ends. The derived classes decide which chapter
 * is meant and how the lesson ends: with a press on the button, or with the text read while
 * touches are locked. Subscriptions hold the changes, so leaving Execute puts the screen back.
 */
#include "tutorials/lessons/ChapterPanelLessons.h"

#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/widgets/RectTransformExtensions.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/characters/Character2DView.h"
#include "lobby/navigation/screens/LobbyHomeScreenView.h"
#include "tutorials/lessons/LessonSteps.h"
#include "tutorials/overlay/ButtonExtensions.h"
#include "tutorials/overlay/UIHighlightable.h"

namespace Vasker::Tutorials
{
namespace
{
constexpr std::string_view StandTag = "LocationStand";

/// In front of whatever else is lifted.
constexpr int CharacterOrder = 10;
// Near the right edge and halfway up: 0.9 of the width and 0.5 of the height.
constexpr Vector2 HandPoint{0.9f, 0.5f};

// In canvas units: for the bubble to clear the chapter's name, and for its panel to clear the screen's edges.
constexpr float BubbleRise = 200;
constexpr float PanelPadding = 220;

Node& CharacterOf(const ISeasonData& season, Node& homeScreen)
{
    for (const Ref<Character2DView>& character : homeScreen.GetComponentsInChildren<Character2DView>())
    {
        if (character->CharacterData.CharacterID == season.Character())
            return character->HostObject();
    }
    // Execute gets here before it has lifted or disabled anything, so the exception leaves nothing
    // to put back.
    throw KeyNotFound{"The map has no character '" + season.Character() + "'."};
}

// Moves the figure to the tutorial's sorting layer, and returns a subscription that gives back the
// layer and order it had.
Subscription LiftFigure(Node& figure)
{
    const Ref<SortingGroup> group = figure.GetOrAddComponent<SortingGroup>();
    const auto sort = [group](const SortingInfo& sorting) {
        // The restoring call may come after the figure has been destroyed, for example when the
        // scene closes during the lesson. There is nothing to restore then.
        if (!group)
            return;
        group->SetSortingLayer(sorting.SortingLayerName);
        group->SetSortingOrder(sorting.SortingOrder);
    };
    // Must be read before the call below, or the tutorial's own layer would be taken for the usual
    // one.
    const SortingInfo usual{group->SortingLayerName(), group->SortingOrder()};
    sort({std::string{SortingLayers::Tutorial}, CharacterOrder});
    return Subscription::OnDispose([sort, usual] { sort(usual); });
}
}

TutorialEpisodeButtonBase::TutorialEpisodeButtonBase(SharedTutorialData data, const ILobbyHudFacade& hud,
                                                     ITutorialViewRootController& overlay, ITouchLocker& touchLocker,
                                                     ILobbySeasonPanelsController& map)
    : TutorialBase{std::move(data)}, TouchLocker{touchLocker}, _hud{hud}, _overlay{overlay}, _map{map}
{
}

Task<> TutorialEpisodeButtonBase::Execute(CancellationToken token)
{
    // Comes first because it may scroll the map: the movement has to be over before scrolling is
    // switched off and the bubble is placed by the button.
    co_await Prepare(token);
    Node& homeScreen = HomeScreen();
    const Ref<ISeasonLobbyPanelView> panel = Panel();
    Node& character = CharacterOf(*SeasonData(), homeScreen);
    // Kept in a member because WaitUser, which a derived class may replace, points at it and waits
    // for it.
    _button = panel->ButtonView().ButtonPlay->Button();

    CompositeDisposable steps;
    steps.Add(LiftFigure(character));
    // Without its collider the lifted character cannot be hit in place of the button.
    steps.Add(Disable(character.GetComponent<BoxCollider2D>()));
    steps.Add(Lift(_button->HostObject()));
    for (const Ref<Node>& stand : FindAllWithTag(panel->SceneObject(), StandTag, false, true))
        steps.Add(Lift(*stand));
    // A scroll would carry the button away from its bubble.
    steps.Add(Disable(homeScreen.GetComponentInChildren<ScrollRect>()));

    const Subscription picture = ShowOn(_overlay, [this] {
        _overlay.ShowDarken(false);
        _overlay.ShowDescriptionAboveRect(TutorialData->DefaultText(), *_button->Transform().Rectangle(), BubbleRise,
                                          BubbleMargin);
    });
    // A cancelled wait ends here without an exception, and the subscriptions then restore the
    // screen as after a press.
    co_await SuppressCancellation(WaitUser(token));
}

Task<> TutorialEpisodeButtonBase::WaitUser(CancellationToken token)
{
    const auto point = [this] {
        _overlay.ShowHandAt(WorldPositionForNormalizedPointInRect(*_button->Transform().Rectangle(), HandPoint),
                            HandAngle, HandAnimation::Tap);
    };
    // Detached to run beside the wait for the click. The subscription stops it when this method
    // ends.
    const Subscription hand = KeepDrawing(point).Detach();
    co_await WaitForClickAsync(*_button, token);
}

Node& TutorialEpisodeButtonBase::HomeScreen() const
{
    return _hud.ScreensRoot().HostObject().GetComponentInChildren<ILobbyHomeScreenView>()->SceneObject();
}

Task<> TutorialEpisodeButtonBase::ScrollToPanel()
{
    // Held until the scroll is over, so a touch cannot interfere with the movement.
    const Subscription touchLock = LockTouch(TouchLocker);
    co_await _map.ScrollToEnsureVisibleFor(SeasonData(), PanelPadding);
}

/// A save that has lost its record of the lessons may open the map on a later chapter.
Task<> TutorialEpisodeButton::Prepare(CancellationToken)
{
    // Scrolls only when the button is out of sight. Otherwise the lesson begins with the map where
    // it is.
    if (!GameCore::IsVisibleOnScreen(*Panel()->ButtonView().Transform().Rectangle(), *HomeScreen().Rectangle()))
        co_await ScrollToPanel();
}

Ref<ISeasonLobbyPanelView> TutorialEpisodeButton::Panel() const
{
    // Takes the first panel found on the home screen, which has to be that of the season
    // SeasonData gives, the first in the list.
    return HomeScreen().GetComponentInChildren<ISeasonLobbyPanelView>();
}

Task<> TutorialEpisodeButtonStandard::WaitUser(CancellationToken token)
{
    // Keeps the lifted button from being pressed while the text is being read.
    const Subscription touchLock = LockTouch(TouchLocker);
    co_await WaitUntilRead(token);
}

SheetRow<ISeasonData> TutorialEpisodeButtonStandard::SeasonData() const
{
    // Panel and ScrollToPanel come through here too, so a missing season stops the lesson in
    // Prepare, before anything is lifted.
    if (const SheetRow<ISeasonData> season = _lastClicked.LastClickedSeason())
        return season;
    throw std::logic_error{"The lesson on a finished chapter comes before any play button was pressed"};
}
}
