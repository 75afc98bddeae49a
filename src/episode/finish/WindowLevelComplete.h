/*
 * Defines the level-complete window and the payload it opens with. The payload carries an
 * episode's settings and its reward bundle, so the window can show the result without working out
 * the reward again.
 */
#pragma once

#include "core/views/TextButtonView.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/seasons/SeasonsCollectionsProvider.h"
#include "data/views/RewardView.h"
#include "data/views/ValuableBalanceView.h"
#include "episode/finish/WindowRewardPlayer.h"
#include "episode/ports/Collections.h"
#include "windows/bases/Window.h"
#include "windows/gift/GiftAssetProvider.h"

namespace Vasker::Episode
{
// Both pointers must be set, since the window follows them without a check.
struct WindowLevelCompletePayload
{
    // Refers into the settings, so it must not be kept longer than they are.
    const std::string& SeasonID() const { return EpisodeSettings->SeasonID(); }

    SharedEpisodeSettings EpisodeSettings;
    std::shared_ptr<const IRewardBundle> RewardBundle;
};

/// Shows what an episode has earned. Its button is the only way on, so its template is not closable by the user.
class WindowLevelComplete final : public PayloadWindow<WindowLevelCompletePayload>
{
private:
    void DeclareFields(FieldList& fields) override;
    void OnOpening(const Payload& payload) override;

    void ShowGift();
    void ShowCollectionItem();
    void Next();

    // Filled through DeclareFields, by name.
    Ref<TextButtonView> _buttonNext;
    Ref<Label> _chapterText;
    Ref<Label> _windowLabelText;
    Ref<Node> _giftPoint;
    Ref<CollectionItemRewardView> _collectionItemRewardView;
    Ref<CurrencyBalanceView> _currencyBalanceView;
    Ref<RectTransform> _bgSquare;

    Injected<IWindowRewardPlayer> _rewardPlayer{this};
    Injected<IGiftAssetProvider> _giftAssets{this};
    Injected<ICollectionItemsSpriteProvider> _collectionSprites{this};
    Injected<ISeasonsCollectionsProvider> _seasons{this};
    Injected<IEpisodesCountProvider> _episodesCount{this};

    // Both are set in OnOpening and read again in Next, after the opening has returned.
    Payload _payload;
    SheetRow<ISeasonData> _season;
};
}
