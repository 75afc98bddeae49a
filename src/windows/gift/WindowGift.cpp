/*
 * Runs the gift window as one timed sequence. Opening stores the payload and hides whatever
 * appears later; once the opening animation is over, the box is placed and a single task opens it,
 * shows the location and finally offers a button. That task, its ribbon tween and the button's
 * subscription all sit in `_presentation`, so disposing that one object stops the sequence at any
 * point.
 */
#include "windows/gift/WindowGift.h"

#include "core/extensions/AnimatorExtensions.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<WindowGift> Registration;

constexpr float RewardScale = 0.65f;
constexpr float LocationScale = 1.2f;
constexpr Seconds RibbonFade = 0.2s;
constexpr Seconds TimeToAdmire = 1s;
constexpr Seconds LocationPop = 0.2s;
constexpr Seconds ButtonFade = 0.25s;

// Collects the active nodes that have a rectangle and "Reward" anywhere in their name, case
// included. The order of the visit matters, since the reward at index 0 goes to the first place
// found. A decorative rectangle called "RewardGlow" would count as a place too.
std::vector<Ref<Node>> RewardPlacesOf(Node& box)
{
    std::vector<Ref<Node>> places;
    box.ForEachNode(Inactive::Skip, [&places](Node& node) {
        if (node.Rectangle() && node.Name().find("Reward") != std::string::npos)
            places.emplace_back(&node);
    });
    return places;
}
}

void WindowGift::DeclareFields(FieldList& fields)
{
    PayloadWindow::DeclareFields(fields);
    fields.Add("amountableRewardsViewPrefab", _amountableRewardsViewPrefab)
        .Add("rewardRibbon", _rewardRibbon)
        .Add("giftBoxPoint", _giftBoxPoint)
        .Add("buttonEndChapter", _buttonEndChapter)
        .Add("buttonNextEpisode", _buttonNextEpisode)
        .Add("locationSprite", _locationSprite)
        .Add("locationHolder", _locationHolder);
}

void WindowGift::OnOpening(const Payload& payload)
{
    // Copied, because the box, the location and the button are handled after this call has
    // returned.
    _payload = payload;
    _rewardRibbon->SetAlpha(0);
    _buttonEndChapter->HostObject().SetActive(false);
    _buttonNextEpisode->HostObject().SetActive(false);
    _locationHolder->HostObject().SetActive(payload.NextSeasonUnlocked);
    _locationHolder->SetAlpha(0);
    // An ID of "season2" asks for the sprite "season2_preview_circle". Without an ID the image
    // keeps the sprite it already has, and the line below disables it if it has none.
    if (payload.NextSeasonUnlocked && !payload.NextSeasonID.empty())
        _locationSprite->SetSprite(_assets->GetAsset<Sprite>(payload.NextSeasonID + "_preview_circle"));
    _locationSprite->SetEnabled(static_cast<bool>(_locationSprite->CurrentSprite()));
}

void WindowGift::OnOpenAnimFinished()
{
    // Whatever is wrong with the box, the player needs the button.
    Ref<Animator> box;
    // If PlaceBox throws, for example because the view ID has no entry, `box` stays null and
    // Present goes straight past the opening of the box.
    LogFailureOf([&] { box = PlaceBox(); });
    Present(box).AddTo(_presentation);
}

void WindowGift::OnDestroyed()
{
    // Closing has normally disposed of this already; here it covers a window that is destroyed
    // without being closed.
    _presentation.Dispose();
    PayloadWindow::OnDestroyed();
}

// Returns null when there is no template to build from. The payload must hold a bundle, which
// GiftPlayer ensures by returning early without one.
Ref<Animator> WindowGift::PlaceBox()
{
    const Ref<Node> prefab = _giftAssets->GetGiftBoxPrefabByID(_payload.RewardBundle->RewardID());
    if (!prefab)
        return nullptr;

    const RewardList& rewards = _payload.RewardBundle->RewardsCommonGamePoint();
    const Ref<Node> box = Instantiate(*prefab, *_giftBoxPoint);
    const Ref<Animator> animator = box->GetComponent<Animator>();
    animator->SetInteger("Reward(Int)", static_cast<int>(rewards.size()));
    PlaceRewards(*box, rewards);
    return animator;
}

void WindowGift::PlaceRewards(Node& box, const RewardList& rewards)
{
    const std::vector<Ref<Node>> places = RewardPlacesOf(box);
    if (places.size() < rewards.size())
        Log::Error("{} has places for {} rewards, not {}.", box.Name(), places.size(), rewards.size());

    // Stops at the shorter of the two lists: 3 rewards and 2 places show the first 2 rewards,
    // after the error above. Each view is given a list of one reward.
    for (std::size_t index = 0; index < std::min(places.size(), rewards.size()); ++index)
    {
        const Ref<AmountableRewardsView> view = Instantiate(*_amountableRewardsViewPrefab, *places[index]);
        view->Transform().SetLocalScale(RewardScale);
        view->Setup({rewards[index]}, false, false);
    }
}

Task<> WindowGift::Present(Ref<Animator> box)
{
    if (box)
        co_await OpenBox(box);
    if (_payload.NextSeasonUnlocked)
    {
        // OnOpening made the holder transparent, so its alpha has to come back before the growth
        // from zero to 1.2 can be seen.
        _locationHolder->SetAlpha(1);
        co_await TweenScale(_locationHolder->Transform(), LocationScale, LocationPop).From(Vector3{});
    }
    co_await OfferButton(_payload.EndChapter ? _buttonEndChapter : _buttonNextEpisode);
}

Task<> WindowGift::OpenBox(Ref<Animator> box)
{
    co_await SetTriggerAsync(box, "Appearance");
    // Not awaited, so the ribbon fades in while the box opens.
    TweenAlpha(*_rewardRibbon, 1, RibbonFade).AddTo(_presentation);
    // A failing subscriber is only logged, as an exception here would end the sequence before the
    // button is offered.
    LogFailureOf([this] { _broker->Publish(MessagePlacement{Placements::Game::GiftOpen}); });
    co_await SetTriggerAsync(box, "Open");
    co_await Delay(TimeToAdmire);
}

// The subscription comes after the fade, so a click during those 0.25 seconds does not reach
// OnBackClick from here. The canvas group is added if the button has none.
Task<> WindowGift::OfferButton(Ref<Button> button)
{
    const Ref<CanvasGroup> group = button->HostObject().GetOrAddComponent<CanvasGroup>();
    button->HostObject().SetActive(true);
    co_await TweenAlpha(*group, 1, ButtonFade).From(0);
    button->Clicked().Subscribe([this] { OnBackClick(); }).AddTo(_presentation);
}
}
