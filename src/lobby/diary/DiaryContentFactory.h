/*
 * Declares the factory that turns season progress into diary pages. Callers use Create alone; it
 * walks the seasons and hands each new page to FillPage, which draws on the three lookups. The
 * factory holds no state of its own besides references to its services.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "data/seasons/SeasonDataProvider.h"
#include "engine/di/Container.h"
#include "episode/ports/Collections.h"
#include "lobby/diary/DiaryPageData.h"
#include "lobby/diary/IDiaryContentFactory.h"

namespace Vasker::Lobby
{
// Named here without its definition, which is enough for a reference parameter.
class DiaryPageView;

/// Gives the book a page for each chapter before the first locked one, and opens it at the last of them.
class DiaryContentFactory final : public IDiaryContentFactory
{
public:
    // Keeps references to what it is given, so these services must outlive the factory.
    DiaryContentFactory(IUserDataProvider<GameProgressUserModel>& progress, const ISeasonDataProvider& seasons,
                        const IEpisodesCountProvider& episodes, IAssetsProvider& assets,
                        const ISheetDataProvider<DiaryPageData>& records,
                        const ICollectionItemsSpriteProvider& collectionSprites,
                        const ICollectionItemDataProvider& collections, Container& container);

    // Each call adds another book to `parent`; an earlier one is not removed.
    void Create(Node& parent) override;

private:
    // The progress must be that of the same season, since the two together decide whether the
    // chapter is finished.
    void FillPage(DiaryPageView& page, const ISeasonData& season, const ISeasonUserModel& progress) const;

    // Each is empty for a chapter that has none.
    SheetRow<DiaryPageData> RecordsOf(const ISeasonData& season) const;
    // Looked up by name: season "s1" needs a sprite "s1_preview_circle".
    Ref<Sprite> PreviewOf(const ISeasonData& season) const;
    // The main item of the season's collection, which for season "s1" has the ID "collection_s1".
    Ref<Sprite> KeepsakeOf(const ISeasonData& season) const;

    IUserDataProvider<GameProgressUserModel>& _progress;
    const ISeasonDataProvider& _seasons;
    const IEpisodesCountProvider& _episodes;
    IAssetsProvider& _assets;
    const ISheetDataProvider<DiaryPageData>& _records;
    const ICollectionItemsSpriteProvider& _collectionSprites;
    const ICollectionItemDataProvider& _collections;
    Container& _container;
};
}
