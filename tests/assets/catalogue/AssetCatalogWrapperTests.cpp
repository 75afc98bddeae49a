/*
 * Tests the asset catalogue's wrapper: what is left to download, downloading, loading,
 * instantiating, and how failures are reported. The fixture gathers the progress and the error
 * kinds that the callbacks receive, and Finish runs a task to its result. In the usual content
 * `star` needs no download, while `moon` comes in a bundle from a local server. The last tests
 * look at the error lookup and the load status on their own.
 */
#include "assets/catalogue/AssetCatalogExceptionHandler.h"
#include "assets/catalogue/IAssetCatalogWrapper.h"
#include "engine/device/Http.h"
#include "engine/scene/Template.h"
#include "support/AssetsTest.h"

namespace Vasker::Assets
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Status = AssetLoadStatus::Status;
using Keys = std::vector<std::string>;
using enum AssetCatalogErrorType;

class AssetCatalogWrapperTest : public AssetsTest
{
protected:
    // Resolved at each call and not kept, since some tests change Content and call Start in their
    // body.
    IAssetCatalogWrapper& Catalog() const { return Services->Resolve<IAssetCatalogWrapper>(); }

    IAssetCatalogWrapper::StatusTask Download(const std::string& key, CancellationToken token = {})
    {
        return Catalog().LoadAndCacheBundles(key, Progress(), std::move(token),
                                             [this](AssetCatalogErrorType kind) { Kinds.push_back(kind); });
    }

    ProgressSink Progress()
    {
        return [this](float fraction) { Fractions.push_back(fraction); };
    }

    // Gathers over all the downloads and loads of one test, as nothing clears it in between.
    std::vector<float> Fractions;
    std::vector<AssetCatalogErrorType> Kinds;
};

TEST_F(AssetCatalogWrapperTest, TellsWhatIsLeftToDownloadOrWhyItCannot)
{
    const auto& failures = Record(Catalog().ExceptionEvent());
    const auto facts = [&](IAssetCatalogWrapper::StatusTask check) {
        const auto status = Finish(std::move(check));
        return std::tuple{status->DownloadSize, status->ErrorMessage, status->LoadStatus().Value(),
                          status->Progress().Value()};
    };
    using testing::FieldsAre;

    EXPECT_THAT(facts(Catalog().IsAssetsLoaded("star", {})), FieldsAre(0, "", Status::Loaded, 1));
    EXPECT_THAT(facts(Catalog().IsAssetsLoaded("moon", {})), FieldsAre(Bundle.size(), "", Status::NotLoaded, 0));
    // These two keys have nothing in common, so nothing is left to download for both together,
    // although `moon` alone still needs its bundle.
    EXPECT_THAT(facts(Catalog().IsAssetsLoaded(Keys{"moon", "Lobby"}, {})), FieldsAre(0, "", Status::Loaded, 1));
    // A size of -1 means that it could not be found out. Cancelling and an unknown key both give
    // it, but only the unknown key counts as a failure.
    EXPECT_THAT(facts(Catalog().IsAssetsLoaded(Keys{"star"}, Cancelled())),
                FieldsAre(-1, "Canceled", Status::NotLoaded, 0));
    EXPECT_THAT(failures, IsEmpty());

    EXPECT_THAT(facts(Catalog().IsAssetsLoaded("unknown", {})),
                FieldsAre(-1, HasSubstr("unknown"), Status::NotLoaded, 0));
    EXPECT_THAT(failures, SizeIs(1));
}

TEST_F(AssetCatalogWrapperTest, DownloadsOnceAndLoadsNothing)
{
    const auto status = Finish(Download("moon"));

    EXPECT_EQ(status->LoadStatus().Value(), Status::Loaded);
    EXPECT_EQ(status->DownloadSize, std::ssize(Bundle));
    // The bundle is now on disk, and none of it is held in memory.
    EXPECT_EQ(ResidentBytes(), 0u);
    // The second call finds the bundle in the cache: nothing is left to fetch, and the server
    // still counts one request.
    EXPECT_EQ(Finish(Download("moon"))->DownloadSize, 0);
    EXPECT_EQ(Requests(), 1);
    EXPECT_THAT(Kinds, IsEmpty());
}

TEST_F(AssetCatalogWrapperTest, AUnionIsDownloadedAlsoWhenItsKeysHaveNothingInCommon)
{
    // Under a union each key counts by itself, so the one bundle of `moon` is fetched. The
    // progress sink and the error callback may be left empty.
    const auto status = Finish(Catalog().LoadAndCacheBundles(Keys{"Lobby", "moon"}, MergeMode::Union, {}, {}, {}));

    EXPECT_EQ(status->LoadStatus().Value(), Status::Loaded);
    EXPECT_THAT(FilesIn("cache"), SizeIs(1));
}

TEST_F(AssetCatalogWrapperTest, AFailedDownloadIsNotLoadedAndIsReportedOnceWithItsKind)
{
    const auto& failures = Record(Catalog().ExceptionEvent());
    // A failure is told in three places: the catalogue's event, this handler and the callback of
    // the call itself.
    const auto& handled = Record(Services->Resolve<IAssetCatalogExceptionHandler>().OnError());
    // The first three replies fail by their status and the next two by a broken connection. The
    // last three arrive in full, but are too long, too short or damaged, and share one kind.
    const std::pair<LoopbackServer::Reply, AssetCatalogErrorType> cases[] = {
        {{.Code = 404}, GenericHttpError},
        {{.Code = 403}, AccessDenied},
        {{.Code = 302}, InvalidRedirect},
        {{.How = Manner::HangingUp}, NoDataReceived},
        {{.Body = Bundle, .How = Manner::BreakingOff}, FailedToReceiveData},
        {{Bundle + "more"}, DataProcessingError},
        {{Bundle.substr(1)}, DataProcessingError},
        {{DamagedBundle()}, DataProcessingError},
    };

    std::vector<AssetCatalogErrorType> expected;
    for (const auto& [reply, kind] : cases)
    {
        Serve(reply);
        const auto status = Finish(Download("moon"));
        EXPECT_EQ(status->LoadStatus().Value(), Status::NotLoaded);
        // The whole size is still missing, so a failed attempt has left nothing in the cache that
        // the next round could build on.
        EXPECT_EQ(status->DownloadSize, std::ssize(Bundle));
        expected.push_back(kind);
    }
    // Comparing whole lists also catches a report that is missing, doubled or out of order.
    EXPECT_EQ(Kinds, expected);
    EXPECT_EQ(handled, expected);
    EXPECT_THAT(failures, SizeIs(expected.size()));
}

TEST_F(AssetCatalogWrapperTest, ARefusedConnectionAndATimeoutHaveTheirKinds)
{
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    Content.RemoteUrl = LoopbackServer{}.Url();
    Start();
    EXPECT_EQ(Finish(Download("moon"))->LoadStatus().Value(), Status::NotLoaded);
    EXPECT_THAT(Kinds, ElementsAre(CannotConnectToHost));

    // A download bears a minute of silence, so this request stands in for it.
    Server.Serve("/silent", {.How = Manner::Never});
    const HttpResponse late = Finish(Device.Http().GetAsync({.Url = Server.Url("/silent"), .Timeout = Seconds{0.01}}));
    // The lookup throws for a text without an entry, so this also checks that the map knows the
    // client's wording.
    EXPECT_EQ(AssetCatalogError::Map().at(late.Error), RequestTimeout);
}

TEST_F(AssetCatalogWrapperTest, AFailureThatIsNoWebRequestsHasNoKindAndIsNotLoadedEither)
{
    // The file takes the folder's name, so the bundle cannot be stored and the failure comes from
    // the disk. It raises the general event, but gives the callback and the handler no kind to
    // report.
    Folder.Write("cache", "a file where the folder should be");
    const auto& failures = Record(Catalog().ExceptionEvent());
    const auto& handled = Record(Services->Resolve<IAssetCatalogExceptionHandler>().OnError());

    EXPECT_EQ(Finish(Download("moon"))->LoadStatus().Value(), Status::NotLoaded);

    EXPECT_THAT(failures, SizeIs(1));
    EXPECT_THAT(Kinds, IsEmpty());
    EXPECT_THAT(handled, IsEmpty());
}

TEST_F(AssetCatalogWrapperTest, ACancelledDownloadHangsUpAndIsNeitherLoadedNorAnError)
{
    // Slow replies leave time to cancel in the middle of a transfer.
    ServeSlowly();
    const auto& failures = Record(Catalog().ExceptionEvent());
    EXPECT_EQ(Finish(Download("moon", Cancelled()))->ErrorMessage, "Canceled");

    CancellationTokenSource source;
    auto download = Download("moon", source.Token());
    // Waits for the first real progress, so that the cancellation does not come before the
    // transfer has begun.
    RunUntil([&] { return !Fractions.empty() && Fractions.back() > 0; });
    source.Cancel();

    // Checked before the task is finished, because cancelling alone has to close the connection.
    RunUntil([&] { return Server.OpenConnections() == 0; });
    EXPECT_EQ(Finish(std::move(download))->LoadStatus().Value(), Status::NotLoaded);
    EXPECT_THAT(FilesIn("cache"), IsEmpty());
    EXPECT_THAT(Kinds, IsEmpty());
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(AssetCatalogWrapperTest, OnlyASuccessfulLoadHandsOverItsHandleAndEndsItsProgress)
{
    const auto& failures = Record(Catalog().ExceptionEvent());
    CancellationTokenSource source;
    auto cancelled = Catalog().LoadAssetAsync<Sprite>("star", Progress(), source.Token());
    source.Cancel();
    RunFrames();
    // The caller gets no handle from a cancelled load, so the wrapper itself must not leave the
    // asset in memory.
    EXPECT_EQ(ResidentBytes(), 0u);

    for (const auto& response : {Finish(std::move(cancelled)), Catalog().LoadAsset<Sprite>("unknown"),
                                 Finish(Catalog().LoadAssetAsync<Sprite>("unknown", Progress(), {}))})
    {
        EXPECT_FALSE(response.IsLoaded || response.Handler.IsValid());
        // Release has to accept an invalid handle, so that callers may pass on whatever they were
        // given.
        Catalog().Release(response.Handler);
    }
    // Three loads came to nothing, but only the two unknown keys count as failures.
    EXPECT_THAT(failures, SizeIs(2));
    EXPECT_THAT(Fractions, IsEmpty());

    const auto loaded = Finish(Catalog().LoadAssetAsync<Sprite>("star", Progress(), {}));
    ASSERT_TRUE(loaded.IsLoaded);
    EXPECT_EQ(loaded.Handler.Result()->Name(), "star");
    // The single report of 1 comes from this load, as the list was still empty before it.
    EXPECT_THAT(Fractions, ElementsAre(1));
    Catalog().Release(loaded.Handler);
    // The handle was what kept the sprite in memory.
    EXPECT_EQ(ResidentBytes(), 0u);
}

TEST_F(AssetCatalogWrapperTest, LoadsALabelAndInstantiatesATemplate)
{
    Keys names;
    const auto note = [&](Ref<Sprite> sprite) { names.push_back(sprite->Name()); };
    // `Game` is a label and not a name: it stands for two sprites, and `note` is called for each
    // of them.
    const auto sprites = Finish(Catalog().LoadAssetsAsync<Sprite>("Game", note, {}));
    EXPECT_THAT(sprites.Handler.Result(), SizeIs(2));
    EXPECT_THAT(names, ElementsAre("plum", "fig"));

    const Ref<Node> parent = Build("<Node/>");
    const auto response = Finish(Catalog().InstantiateAsync("star", parent, {}));
    const Ref<Node> instance = response.Handler.Result();
    EXPECT_EQ(instance->Parent(), parent.Get());
    Catalog().Release(response.Handler);
    // Releasing the handle also destroys the instance, which takes effect only as frames run.
    RunFrames();
    EXPECT_FALSE(instance);
}

TEST_F(AssetCatalogWrapperTest, WithAnUnreadableCatalogueNothingIsFoundAndNothingCountsAsDownloaded)
{
    Content.ContentFolder = Folder.Path() / "nowhere";
    Start();
    const auto& failures = Record(Catalog().ExceptionEvent());

    EXPECT_THAT(Finish(Catalog().LoadResourceLocations("star", {}, {})), IsEmpty());
    EXPECT_THAT(Catalog().LoadResourceLocationsSync("star", {}), IsEmpty());
    // The asynchronous and the synchronous search report one failure each.
    EXPECT_THAT(failures, SizeIs(2));
    // No bundle is found here, and having nothing to fetch must not pass for a finished download.
    const auto status = Finish(Catalog().LoadAndCacheBundles(Keys{"moon"}, MergeMode::Intersection, {}, {}, {}));
    EXPECT_EQ(status->LoadStatus().Value(), Status::NotLoaded);
}

TEST(AssetCatalogErrorTest, FindsTheFailedRequestInsideOtherFailures)
{
    // Gives an exception that carries `inner` inside another one. The parameter is generic so that
    // `inner` is thrown with its own type, by which the lookup tells it apart.
    const auto nest = [](const auto& inner) {
        try
        {
            try
            {
                throw inner;
            }
            catch (...)
            {
                // Has to be called while `inner` is being handled, as it attaches the current
                // exception.
                std::throw_with_nested(std::runtime_error{"Outer"});
            }
        }
        catch (...)
        {
            return std::current_exception();
        }
    };
    using AssetCatalogError::TryGetDownloadError;

    EXPECT_EQ(TryGetDownloadError(nest(RemoteProviderError{"url", "Request timeout"})), RequestTimeout);
    // The text has to match to the letter: a small first letter already makes the kind unknown. An
    // error of another type has no kind at all, even with the right text, and neither has a null
    // pointer.
    EXPECT_EQ(TryGetDownloadError(nest(RemoteProviderError{"url", "request timeout"})), UnknownError);
    EXPECT_EQ(TryGetDownloadError(nest(CatalogueError{"Request timeout"})), std::nullopt);
    EXPECT_EQ(TryGetDownloadError(std::exception_ptr{}), std::nullopt);
}

TEST(AssetLoadStatusTest, ProgressFollowsTheLatestStatusExceptLoading)
{
    AssetLoadStatus status{5, ""};
    status.SetProgress(0.4f);
    status.SetStatus(Status::Loading);
    // Loading leaves the progress as it was, so the 0.4 set before it remains.
    EXPECT_EQ(status.Progress().Value(), 0.4f);

    // Sets another status while `Loaded` is still being announced, so SetStatus is entered again
    // from within. The outer call must not write its progress of 1 over the 0 that belongs to the
    // later status.
    const Subscription undo = status.LoadStatus().Changes().Subscribe([&] { status.SetStatus(Status::NotLoaded); });
    status.SetStatus(Status::Loaded);
    EXPECT_EQ(status.Progress().Value(), 0);
}

TEST(AssetLoadStatusTest, MegabytesAreDecimalAndRoundTiesToEven)
{
    // 1.5 and 2.5 both give 2, and 3.5 gives 4. Half a megabyte gives 0, but one byte more gives
    // 1. The -1 of an unknown size comes out as 0.
    const std::pair<std::int64_t, float> cases[] = {{1'500'000, 2}, {2'500'000, 2}, {3'500'000, 4},
                                                    {500'001, 1},   {500'000, 0},   {-1, 0}};
    for (const auto& [bytes, megabytes] : cases)
        EXPECT_EQ(AssetLoadStatus(bytes, "").DownloadSizeMegabytes(), megabytes) << bytes;
}
}
}
