/*
 * Fills the level-complete window from its payload and hands over to the reward player when the
 * button is clicked. Opening stores the payload and the season, which the click handler needs
 * later to work out whether a chapter has ended and a season is unlocked. The rewards are merely
 * displayed here.
 */
#include "episode/finish/WindowLevelComplete.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
namespace
{
const Registered<WindowLevelComplete> Registration;
}

void WindowLevelComplete::DeclareFields(FieldList& fields)
{
    // Keeps the base window's own fields declared besides those below.
    PayloadWindow::DeclareFields(fields);
    fields.Add("ButtonNext", _buttonNext)
        .Add("ChapterText", _chapterText)
        .Add("WindowLabelText", _windowLabelText)
        .Add("GiftPoint", _giftPoint)
        .Add("CollectionItemRewardView", _collectionItemRewardView)
        .Add("CurrencyBalanceView", _currencyBalanceView)
        .Add("BGSquare", _bgSquare);
}

void WindowLevelComplete::OnOpening(const Payload& payload)
{
    _payload = payload;
    _season = _seasons->GetSeasonsCollection(payload.EpisodeSettings->GameModeType()).GetById(payload.SeasonID());

    _buttonNext->OnClickExecute().Subscribe([this] { Next(); }).AddTo(Lifetime());
    // The index counts from zero, so index 0 reads "Chapter 1".
    _chapterText->SetText(fmt::format("Chapter {}:\n\"{}\"", _season->Index() + 1, _season->Localization()));
    _windowLabelText->SetText(fmt::format("Episode {} completed!", payload.EpisodeSettings->EpisodeNumber()));

    // A missing picture is no reason to keep the player from the button.
    LogFailureOf([this] { ShowGift(); });
    ShowCollectionItem();
}

void WindowLevelComplete::ShowGift()
{
    if (const Ref<Node> icon = _giftAssets->GetGiftIconPrefabByID(_payload.RewardBundle->RewardID()))
        Instantiate(*icon, *_giftPoint);
}

void WindowLevelComplete::ShowCollectionItem()
{
    const auto& item = _payload.RewardBundle->RewardCollectionItem();
    // No item and no sprite for the item end alike: the view is hidden.
    const Ref<Sprite> sprite = item ? _collectionSprites->GetSprite(item->ItemId()) : nullptr;
    _collectionItemRewardView->ImageIcon()->SetSprite(sprite);
    _collectionItemRewardView->HostObject().SetActive(static_cast<bool>(sprite));
}

void WindowLevelComplete::Next()
{
    const IEpisodeSettings& settings = *_payload.EpisodeSettings;
    const SheetRow<ISeasonData> next = _seasons->GetSeasonsCollection(settings.GameModeType()).TryGetNext(*_season);
    // The null test comes first, as the last season has no next one to ask for its status. The
    // unlock holds for one episode number, not for later ones.
    const bool nextSeasonUnlocked = next && next->Status() == SeasonStatus::InGame &&
                                    _season->CompletedEpisodesToUnlockNext() == settings.EpisodeNumber();
    const bool isChapterEnd = settings.EpisodeNumber() == _episodesCount->GetNarrativeEpisodesCount(settings);
    // Closing this window ends its wait, while the player's flow goes on.
    _rewardPlayer
        ->Play(_payload.RewardBundle, _payload.EpisodeSettings, isChapterEnd, nextSeasonUnlocked,
               next ? next->ID() : "")
        .AddTo(Lifetime());
}
}
