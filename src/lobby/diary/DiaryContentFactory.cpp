/*
 * Builds the diary from the player's progress: one page and one pagination bullet for each
 * unlocked season, in the order of the season data. Create copies the book and its pages, and
 * FillPage then sets each page's header, records and progress. The lookups at the end return null
 * for content that a season lacks, which leaves out a picture or the records but not the page.
 */
#include "lobby/diary/DiaryContentFactory.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "lobby/diary/DiaryViews.h"

#include <fmt/core.h>

namespace Vasker::Lobby
{
DiaryContentFactory::DiaryContentFactory(IUserDataProvider<GameProgressUserModel>& progress,
                                         const ISeasonDataProvider& seasons, const IEpisodesCountProvider& episodes,
                                         IAssetsProvider& assets, const ISheetDataProvider<DiaryPageData>& records,
                                         const ICollectionItemsSpriteProvider& collectionSprites,
                                         const ICollectionItemDataProvider& collections, Container& container)
    : _progress{progress}, _seasons{seasons}, _episodes{episodes}, _assets{assets}, _records{records},
      _collectionSprites{collectionSprites}, _collections{collections}, _container{container}
{
}

void DiaryContentFactory::Create(Node& parent)
{
    const Ref<DiaryFacadeView> prefab = GetPrefab<DiaryFacadeView>(_assets, "DiaryFacadeView");
    if (!prefab)
        return;

    const Ref<DiaryFacadeView> book = Instantiate(*prefab, parent);
    for (const SheetRow<ISeasonData>& season : _seasons.All(GameModeType::Classic))
    {
        const auto progress = _progress.Data()->TryGetSeasonUserModelIfUnlocked(GameModeType::Classic, season->ID());
        // Stops at the first locked season, so a season unlocked after a locked one would get no
        // page.
        if (!progress)
            break;

        Instantiate(*book->PaginationBullet, *book->Pagination);
        const Ref<DiaryPageView> page = _container.Instantiate(*book->DiaryPageViewPrefab, *book->PagesParent);
        // Must come before FillPage: the progress bar measures its full width as it wakes, and its
        // Setup relies on that width.
        page->HostObject().SetActive(true);
        FillPage(*page, *season, *progress);
    }

    // The coming-soon page is counted too. With three chapters the count is 4, so the book opens
    // at index 2, the third chapter.
    book->PageSnap->SetStartingPage(book->PageSnap->PageCount() - 2);
    // The stub was in the book before the chapters were added, so it has to be moved behind them.
    book->StubPageComingSoon->SetAsLastSibling();
}

void DiaryContentFactory::FillPage(DiaryPageView& page, const ISeasonData& season,
                                   const ISeasonUserModel& progress) const
{
    page.ChapterHeaderText->SetText(fmt::format("Chapter {}:\n\"{}\"", season.Index() + 1, season.Localization()));
    // Without a row both record views keep what their template holds.
    if (const SheetRow<DiaryPageData> records = RecordsOf(season))
    {
        page.StartRecordView->Setup(records->Start(), PreviewOf(season));
        page.EndRecordView->Setup(records->End(), KeepsakeOf(season));
    }

    const int total = _episodes.GetNarrativeEpisodesCount(season.ID());
    // The episode number is that of the episode the player has reached, so the ones before it are
    // done. Of 5 episodes, number 4 means 3 done, and number 6 means 5 done and the chapter
    // finished.
    const int done = progress.EpisodeNumber() - 1;
    const bool isFinished = done >= total;
    page.DiaryChapterProgressView->Setup(done, total);
    page.DiaryChapterProgressView->HostObject().SetActive(!isFinished);
    // The end record is filled in above either way, but stays hidden until the chapter is
    // finished, when it takes over from the progress bar.
    page.EndRecordView->HostObject().SetActive(isFinished);
    page.Completed->SetActive(isFinished);
}

SheetRow<DiaryPageData> DiaryContentFactory::RecordsOf(const ISeasonData& season) const
{
    for (const auto& [id, records] : _records.SheetData())
    {
        // The rows are keyed by their own ID, not the season's, hence the search. The first match
        // wins.
        if (records->SeasonID() == season.ID())
            return records;
    }
    return nullptr;
}

Ref<Sprite> DiaryContentFactory::PreviewOf(const ISeasonData& season) const
{
    const std::string name = season.ID() + "_preview_circle";
    return _assets.HasAsset<Sprite>(name) ? _assets.GetAsset<Sprite>(name) : nullptr;
}

Ref<Sprite> DiaryContentFactory::KeepsakeOf(const ISeasonData& season) const
{
    const ICollectionData* collection = _collections.TryGetCollectionData("collection_" + season.ID());
    const ICollectionItemData* whole = collection ? collection->MainItem() : nullptr;
    // Looks for the loaded asset first, so that a missing one gives null without asking the sprite
    // provider for it.
    const bool isLoaded = whole && _assets.HasAsset<Sprite>(whole->FieldItemID() + "_ui");
    return isLoaded ? _collectionSprites.GetSprite(whole->ID()) : nullptr;
}
}
