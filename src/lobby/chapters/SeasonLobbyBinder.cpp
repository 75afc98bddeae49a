/*
 * Connects a chapter's panel to its view model. Clicks go to the view model, the texts and the
 * look are written once, and the hand and the badge follow its two observables. The subscriptions
 * are put in the view's Disposable, which ends them.
 */
#include "lobby/chapters/SeasonLobbyBinder.h"

#include "core/widgets/RectTransformExtensions.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "lobby/chapters/SeasonLobbyPanelView.h"
#include "lobby/chapters/SeasonLobbyPanelViewModel.h"

namespace Vasker::Lobby
{
namespace
{
using State = SeasonLobbyPanelViewModel::State;

constexpr float HandAngle = 45;
// A share of the button's rectangle: on one 200 wide and 80 high, the point is 180 along and 40
// up.
constexpr Vector2 HandPoint{0.9f, 0.5f};
constexpr float PulseScale = 1.15f;
constexpr Seconds PulseDuration = 0.6s;

void ShowState(SeasonPlayButtonView& button, State state)
{
    // Exactly one of the three contents is active for a given state.
    button.ActiveContent->SetActive(state == State::Narrative);
    button.LockedContent->SetActive(state == State::Locked);
    button.StandardContent->SetActive(state == State::Standard);
    // The narrative state leaves the button's sprite as it was.
    if (state != State::Narrative)
        button.ImageButton->SetSprite(state == State::Locked ? button.SpriteLocked : button.SpriteStandard);
}

Ref<Node> CreateHand(ITutorialHandFactory& hands, RectTransform& button)
{
    const Ref<Node> hand = hands.CreateHandCopy(button, HandAngle);
    // With its own canvas it would be drawn over the tab bar and the windows.
    if (const Ref<Canvas> canvas = hand->GetComponent<Canvas>())
        canvas->Destroy();
    hand->SetPosition(GameCore::WorldPositionForNormalizedPointInRect(button, HandPoint));
    return hand;
}

Subscription BindHand(const Observable<bool>& isShown, ITutorialHandFactory& hands, RectTransform& button)
{
    // The lambda keeps the current hand from one value to the next. It destroys the old one before
    // making another, so a repeated true never leaves two. The factory and the button are held by
    // reference and must outlive the subscription.
    return isShown.Subscribe([&hands, &button, hand = Ref<Node>{}](bool isNowShown) mutable {
        if (hand)
            hand->Destroy();
        hand = isNowShown ? CreateHand(hands, button) : nullptr;
    });
}

Subscription BindBadge(const Observable<bool>& isShown, Node& badge)
{
    // The base scale is read once, when binding, before a pulse can change it. Read at each
    // showing, it could pick up a half-grown badge, which would then grow a little each time.
    return isShown.Subscribe([&badge, baseScale = badge.LocalScale()](bool isNowShown) {
        // Without this, a repeated true would start a second pulse over the first.
        KillTweensOf(badge);
        badge.SetActive(isNowShown);
        if (isNowShown)
        {
            // Swings between 1 and 1.15 of the base scale, 0.6 s each way, without end, so it is
            // tied to the badge's active time.
            TweenScale(badge, baseScale * PulseScale, PulseDuration)
                .From(baseScale)
                .WithEase(Ease::InOutSine)
                .WithLoops(Endless, LoopKind::Yoyo)
                .AddTo(badge.WhileActive());
        }
    });
}
}

void SeasonLobbyBinder::Bind(ISeasonLobbyPanelView& view,
                             const std::shared_ptr<SeasonLobbyPanelViewModel>& viewModel) const
{
    SeasonPlayButtonView& button = view.ButtonView();
    // The lambda shares ownership, so the view model stays alive while the button can still call
    // it.
    button.ButtonPlay->OnClickExecute()
        .Subscribe([viewModel] { viewModel->HandlePlayButtonClick(); })
        .AddTo(view.Disposable());
    button.TextLevelProgress->SetText(viewModel->EpisodesProgressText());
    button.TextChapter->SetText(viewModel->ChapterText());
    ShowState(button, viewModel->GetState());

    BindHand(viewModel->IsAttractedWithHand(), _hands, *button.Transform().Rectangle()).AddTo(view.Disposable());
    BindBadge(viewModel->IsAttractedWithBadge(), view.BadgeNewJourney().Transform()).AddTo(view.Disposable());
}
}
