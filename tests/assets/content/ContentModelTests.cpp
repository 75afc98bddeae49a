/*
 * Follows content models through their two stages, the download to the device (Remote) and the
 * load into memory for an owner (Local), with General summing up both. Tests create a model
 * through the provider, which also checks what is on the device, then start loads and compare the
 * statuses and the order in which they changed. The remote status is shared by models of one ID,
 * while the local one belongs to each model. Loads are cut short by tokens, dropped tasks, server
 * errors and vanished owners, and each time the statuses must fall back to something a later load
 * can start from.
 */
#include "assets/content/ContentModelService.h"
#include "core/errors/Errors.h"
#include "engine/catalogue/TextAsset.h"
#include "engine/scene/Template.h"
#include "support/AssetsTest.h"

namespace Vasker::Assets
{
namespace
{
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Model = std::shared_ptr<ContentModel>;
using enum AssetLoadStatus::Status;
using enum ContentLoadType;

struct PlainContent final : IContentEntity
{
    PlainContent(std::string key, bool isInGame) : Key{std::move(key)}, IsInGame{isInGame} {}

    Assets::ContentID ContentID() const override { return Key; }
    std::vector<std::string> Keys() const override { return {Key}; }
    bool InGame() const override { return IsInGame; }

    std::string Key;
    bool IsInGame;
};

class ContentModelTest : public AssetsTest
{
protected:
    /// Its ID is its one key.
    Model Create(const std::string& key) { return Finish(Provider().CreateContentModel(key, {ContentKeys{{key}}})); }

    // Window must hold an owner at the call, as it is dereferenced at once. Error kinds gather in
    // Kinds in the order they are reported.
    Task<> Load(Model model, ContentLoadType type, CancellationToken token = {})
    {
        const auto onError = [this](AssetCatalogErrorType kind) { Kinds.push_back(kind); };
        return Provider().LoadContentAsync(*Window, std::move(model), type, onError, std::move(token));
    }

    // Comes back with the download begun and held by the slow server. The caller has to release
    // the server, cancel, or drop the task to end it.
    Task<> StartHalfADownload(const Model& model, CancellationToken token = {})
    {
        ServeSlowly();
        Task<> load = Load(model, General, std::move(token));
        RunUntil([&] { return model->Remote->Progress().Value() > 0; });
        return load;
    }

    // The order is remote, local, general, and each FieldsAre on these statuses relies on it.
    static auto StatusesOf(const Model& model)
    {
        return std::tuple{model->Remote->LoadStatus().Value(), model->Local.LoadStatus().Value(),
                          model->General.LoadStatus().Value()};
    }

    IContentDownloader& Downloader() const { return Services->Resolve<IContentDownloader>(); }

    // Held by pointer so that a test can destroy the owner in the middle of a load.
    std::unique_ptr<Owner> Window = std::make_unique<Owner>();
    std::vector<AssetCatalogErrorType> Kinds;
};

TEST_F(ContentModelTest, ContentOnTheDeviceIsLoadedForItsOwnerUntilTheRelease)
{
    const Model model =
        Finish(Provider().CreateContentModel("Shop", {ContentKeys{{"Menu", "Lobby"}}, SpriteSheetContentKeys{{"fruit"}},
                                                      ContentKeys{MergeMode::Union, {"recipe", "unknown"}}}));
    const auto& general = Record(model->General.LoadStatus());
    // All of it is on the device, so the remote part counts as loaded before anything is in
    // memory. The key "unknown" does not prevent that, nor the load below.
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, NotLoaded, NotLoaded));

    Finish(Load(model, Local));
    EXPECT_TRUE(Provider().HasAsset<Template>("star") && Provider().HasAsset<Sprite>("star"));
    EXPECT_TRUE(Provider().HasAsset<Sprite>("fruitplum") && Provider().HasAsset<TextAsset>("recipe"));
    // A sheet's sprite is filed under the sheet's key plus its own name, so the bare name finds
    // nothing.
    EXPECT_FALSE(Provider().HasAsset<Sprite>("plum"));

    Provider().ReleaseAll(*Window);
    EXPECT_EQ(ResidentBytes(), 0u);
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, NotLoaded, NotLoaded));

    Finish(Load(model, Local));
    EXPECT_THAT(Window->ContentModels, ElementsAre(model));
    // Destroying the owner must free the same things as ReleaseAll does.
    Window.reset();
    EXPECT_EQ(ResidentBytes(), 0u);
    // The starting value comes first, then two rounds of Loading, Loaded and NotLoaded, the first
    // closed by ReleaseAll and the second by the owner's end.
    EXPECT_THAT(general, ElementsAre(NotLoaded, Loading, Loaded, NotLoaded, Loading, Loaded, NotLoaded));
}

TEST_F(ContentModelTest, RemoteContentIsLoadedOnlyAfterItsDownloadWhichModelsOfOneIdShare)
{
    const Model model = Create("moon");
    const auto& process = Record(Downloader().LoadingProcess());
    // A local load does not fetch what is missing: it ends quietly, with no request and no change
    // of status.
    Finish(Load(model, Local));
    EXPECT_THAT(StatusesOf(model), FieldsAre(NotLoaded, NotLoaded, NotLoaded));
    EXPECT_EQ(Requests(), 0);

    Task<> load = StartHalfADownload(model);
    const Model twin = Create("moon");
    // The twin is made in mid-download and at once shows the shared remote status. Its general
    // progress is 0.5, from half a download and no local part.
    EXPECT_THAT(StatusesOf(twin), FieldsAre(Loading, NotLoaded, Loading));
    EXPECT_NEAR(twin->General.Progress().Value(), 0.5, 0.01);
    EXPECT_THAT(process.back(), FieldsAre(ContentID{"moon"}, testing::FloatNear(0.5f, 0.01f)));
    // The download for this ID is already running, so the second call returns a finished task and
    // starts no other; the single request counted below confirms it.
    EXPECT_TRUE(Load(twin, Remote).IsDone());

    Server.Release();
    Finish(std::move(load));
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, Loaded, Loaded));
    // Only the download is shared. The twin's own local part was not asked for, so its general
    // status is not Loaded either.
    EXPECT_THAT(StatusesOf(twin), FieldsAre(Loaded, NotLoaded, NotLoaded));
    EXPECT_TRUE(Provider().HasAsset<Sprite>("moon"));
    EXPECT_EQ(Requests(), 1);
}

TEST_F(ContentModelTest, ADownloadThatDoesNotArriveWholeIsNeverLoadedAndCanBeTriedAgain)
{
    const Model model = Create("moon");
    const auto& remote = Record(model->Remote->LoadStatus().Changes());
    const auto& local = Record(model->Local.LoadStatus().Changes());

    Serve({.Code = 500});
    // Finish would pass on an exception, so a failed download has to end the load normally and
    // tell of the failure through onError.
    Finish(Load(model, General));
    Serve({DamagedBundle()});
    Finish(Load(model, General));

    CancellationTokenSource source;
    Task<> cancelled = StartHalfADownload(model, source.Token());
    source.Cancel();
    Finish(std::move(cancelled));

    // The returned task is destroyed here, which abandons the download just as a cancellation
    // does.
    static_cast<void>(StartHalfADownload(model));

    // Four attempts, each going to Loading and back: the server error, the damaged bundle, the
    // cancelled token and the dropped task.
    EXPECT_THAT(remote, ElementsAre(Loading, NotLoaded, Loading, NotLoaded, Loading, NotLoaded, Loading, NotLoaded));
    EXPECT_THAT(local, IsEmpty());
    EXPECT_EQ(model->General.Progress().Value(), 0);
    // Only the first two attempts are errors; cancelling and dropping are not reported.
    EXPECT_THAT(Kinds,
                ElementsAre(AssetCatalogErrorType::GenericHttpError, AssetCatalogErrorType::DataProcessingError));

    Server.Release();
    Finish(Load(model, General));
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, Loaded, Loaded));
}

TEST_F(ContentModelTest, ALocalLoadThatIsCancelledAbandonedOrEmptyEndsNotLoaded)
{
    const Model model = Create("star");
    const auto& local = Record(model->Local.LoadStatus().Changes());

    CancellationTokenSource source;
    Task<> cancelled = Load(model, Local, source.Token());
    source.Cancel();
    Finish(std::move(cancelled));
    // Dropping the task straight away must also put the status back, and the frames run next must
    // not bring the load to life again.
    static_cast<void>(Load(model, Local));
    RunFrames();
    EXPECT_THAT(local, ElementsAre(Loading, NotLoaded, Loading, NotLoaded));
    EXPECT_EQ(ResidentBytes(), 0u);

    // A key with no content has nothing to download, so it counts as Loaded remotely, yet the
    // local load ends as NotLoaded.
    const Model empty = Create("unknown");
    Finish(Load(empty, Local));
    EXPECT_THAT(StatusesOf(empty), FieldsAre(Loaded, NotLoaded, NotLoaded));
}

TEST_F(ContentModelTest, NothingIsLoadedForAnOwnerThatGoesOnTheWay)
{
    const Model model = Create("moon");
    Task<> load = StartHalfADownload(model);
    // The download carries on without its owner and completes, but the local stage after it is
    // skipped.
    Window.reset();
    Server.Release();
    Finish(std::move(load));
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, NotLoaded, NotLoaded));

    Window = std::make_unique<Owner>();
    // Destroys the owner from inside the load, at the first change of the local status. The load
    // holds a reference to that owner and must not hand it anything afterwards.
    model->Local.LoadStatus().Changes().Subscribe([this] { Window.reset(); }).AddTo(Scope);
    Finish(Load(model, Local));
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, NotLoaded, NotLoaded));
    EXPECT_EQ(ResidentBytes(), 0u);
}

TEST_F(ContentModelTest, AModelThatWasNeverCheckedIsCheckedByItsDownloadAlone)
{
    // The factory makes the model without the check that the provider's CreateContentModel
    // performs, so its status cannot be read yet.
    const Model model = ContentModelFactory::Create("moon", {ContentKeys{{"moon"}}});
    EXPECT_THROW(model->General.LoadStatus(), std::logic_error);
    EXPECT_THROW(Finish(Load(model, Local)), std::logic_error);
    EXPECT_THROW(Downloader().StatusProvider().GetLoadStatus("moon"), KeyNotFound);
    EXPECT_THROW(Finish(Load(model, ContentLoadType{3})), ArgumentOutOfRange);

    // A download that is begun and dropped does not count as a check; only the completed one below
    // makes the statuses readable.
    static_cast<void>(Load(model, Remote));
    EXPECT_FALSE(model->IsStatusUpdated());

    Finish(Load(model, Remote));
    EXPECT_THAT(StatusesOf(model), FieldsAre(Loaded, NotLoaded, NotLoaded));
}

TEST_F(ContentModelTest, ACancelledCheckDoesNotMakeTheDownloadSeemNeedless)
{
    const Model model = Create("moon");
    const auto group = std::make_shared<ContentModelContentGroupEntityDecorator>(model);
    // The check is cancelled before it can find out anything. If it left the content marked as
    // loaded, the next load would fetch nothing and the cache would stay empty.
    Finish(Downloader().StatusProvider().UpdateLoadStatus(group, Cancelled()));

    Finish(Load(model, Remote));

    EXPECT_THAT(FilesIn("cache"), SizeIs(1));
}

TEST_F(ContentModelTest, ARecheckNoticesThatTheCacheHasBeenEmptied)
{
    const Model model = Create("moon");
    Finish(Load(model, Remote));
    std::filesystem::remove_all(Content.CacheFolder);

    // Creating another model of the same ID runs the check again, and the first model sees the
    // outcome through the shared remote status.
    Create("moon");

    EXPECT_EQ(model->Remote->LoadStatus().Value(), NotLoaded);
}

TEST_F(ContentModelTest, PublishesEveryChangeAndAllStatusesWhenOneIsAdded)
{
    const auto& changes = Record(Downloader().OnContentStatusChanged());
    const auto moon = std::make_shared<PlainContent>("moon", true);
    const auto is = [](const char* id, AssetLoadStatus::Status status) { return FieldsAre(ContentID{id}, status); };

    Finish(Downloader().StatusProvider().UpdateLoadStatuses(
        {std::make_shared<PlainContent>("star", true), std::make_shared<PlainContent>("fig", false), moon}, {}));
    Finish(Downloader().LoadContentAssets(moon, {}, {}));

    // Adding "star" publishes its status; adding "moon" publishes all known ones, so "star"
    // appears again. The last two come from the download. "fig" is not in the game and does not
    // appear.
    EXPECT_THAT(changes, ElementsAre(is("star", Loaded), is("star", Loaded), is("moon", NotLoaded), is("moon", Loading),
                                     is("moon", Loaded)));
    EXPECT_EQ(Requests(), 1);
}

TEST(ContentProgressTest, LocalProgressIsTheMeanOfItsSlotsAndCountsHalfInTheGeneralOne)
{
    ContentModel model{"id", {}};
    model.Remote = std::make_shared<AssetLoadStatus>(10, "");
    CompositeProgress& composite = model.LocalCompositeProgress;
    float own = 0;
    const ProgressSink first = composite.CreateProgress([&](float value) { own = value; });
    const ProgressSink second = composite.CreateProgress();

    first(1);
    model.Remote->SetProgress(0.4f);
    EXPECT_EQ(own, 1);
    // One of two slots is full, so the local progress is 0.5. Half of that on top of the remote
    // 0.4 gives 0.65.
    EXPECT_FLOAT_EQ(model.General.Progress().Value(), 0.65f);
    model.Remote->SetProgress(1);
    // The same sum would now be 1 + 0.25, but the progress stops at 1.
    EXPECT_EQ(model.General.Progress().Value(), 1);

    composite.Reset();
    EXPECT_EQ(model.Local.Progress().Value(), 0);
    composite.CreateProgress()(0.25f);
    // This sink dates from before the Reset, so its value is ignored; otherwise it would disturb
    // the 0.25 of the only slot left.
    second(1);
    EXPECT_EQ(model.Local.Progress().Value(), 0.25f);
}
}
}
