/*
 * Packs one sprite into a bundle, serves its bytes from a loopback server and checks how the asset
 * system downloads, verifies, caches and retries that bundle. The fixture keeps the bundle's name
 * and bytes; a test picks the manner of the server's answer, starts a load or download and runs
 * frames until it ends. The cache folder carries state across a Restart, so its files and the
 * server's request count show whether the network was used.
 */
#include "engine/device/Http.h"
#include "engine/scene/Template.h"
#include "support/ContentTest.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Manner = LoopbackServer::Manner;

/// A local template that needs a remote sprite.
class RemoteBundleTest : public ContentTest
{
protected:
    RemoteBundleTest()
    {
        Write("web/moon.svg", Square());
        Write("game/Sky.xml", R"(<Node><Image sprite="moon"/></Node>)");
        Content.RemoteUrl = Server.Url("/bundles");
        PackAndRestart();
        // Packing has to come first, as it makes the bundle, and Serve builds its path from Name.
        Name = BundleIn("content-remote", "web");
        Bytes = Folder.Read("content-remote/" + Name);
        Serve({Bytes});
    }

    void Serve(LoopbackServer::Reply reply) { Server.Serve("/bundles/" + Name, std::move(reply)); }
    int Requests() const { return Server.RequestCount("/bundles/" + Name); }

    // The fatal assertion returns only from this function, so after a timeout the calling test
    // goes on with the condition unmet.
    void RunUntil(const std::function<bool()>& isMet)
    {
        ASSERT_TRUE(Eventually([&] {
            RunFrames();
            return isMet();
        }));
    }

    template <class Handle>
    Handle Finished(Handle operation)
    {
        RunUntil([&] { return operation.IsDone(); });
        return operation;
    }

    // The template is local, so the size is that of the sprite's bundle alone: Bytes.size() until
    // it is cached, then 0.
    std::size_t MissingBytes() { return Finished(Assets().DownloadSize("Sky")).Result(); }

    LoopbackServer Server;
    std::string Name;
    std::string Bytes;
};

TEST_F(RemoteBundleTest, DownloadsOnceWithProgressAndThenServesFromTheCache)
{
    // Slowly sends half of the body and holds the rest until Server.Release.
    Serve({.Body = Bytes, .How = Manner::Slowly});
    EXPECT_EQ(MissingBytes(), Bytes.size());

    // Both operations wait for the same bundle and must share one request, which the count at the
    // end confirms.
    const OperationHandle download = Assets().DownloadDependencies("Sky");
    const auto load = Assets().Load<Template>("Sky");
    RunUntil([&] { return download.Download().DownloadedBytes > 0; });
    EXPECT_NEAR(load.Download().Fraction(), 0.5, 0.01);
    EXPECT_FALSE(download.IsDone() || load.IsDone());

    Server.Release();
    EXPECT_TRUE(Finished(load).Result());
    EXPECT_EQ(download.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(download.Download().Fraction(), 1);
    EXPECT_THAT(FilesIn("cache"), ElementsAre(Pair(Name, Bytes)));

    Restart();
    EXPECT_EQ(MissingBytes(), 0u);
    EXPECT_TRUE(LoadNow<Sprite>("moon").Result());
    EXPECT_EQ(Requests(), 1);
}

TEST_F(RemoteBundleTest, AFailedOrFalseDownloadIsNotKeptAndCanBeRetried)
{
    std::string altered = Bytes;
    // One flipped bit keeps the length, so only a check of the contents can tell this body from
    // the right one.
    altered[12] ^= 1;
    const LoopbackServer::Reply replies[] = {
        {.Code = 404},
        {.Body = Bytes, .How = Manner::BreakingOff},
        {.Body = Bytes + "more"},
        {.Body = Bytes.substr(1)},
        {.Body = altered},
    };

    // The failed handles stay alive, so a new load must not be answered with an older failure.
    std::vector<OperationHandle> failed;
    for (const LoopbackServer::Reply& reply : replies)
    {
        Serve(reply);
        const std::exception_ptr failure = failed.emplace_back(Finished(Assets().Load<Template>("Sky"))).Exception();
        ASSERT_THAT(MessageOf(failure), HasSubstr(Name));
        EXPECT_THROW(std::rethrow_exception(failure), RemoteProviderError);
        // This holds for the altered body too, although its full length arrives.
        EXPECT_LT(failed.back().Download().Fraction(), 1);
        EXPECT_THAT(FilesIn("cache"), IsEmpty());
    }

    Serve({Bytes});
    EXPECT_TRUE(Finished(Assets().Load<Template>("Sky")).Result());
}

TEST_F(RemoteBundleTest, TheExceptionCarriesTheRequestsErrorText)
{
    // The temporary server is gone when the statement ends, so nothing listens at its address any
    // more.
    Content.RemoteUrl = LoopbackServer{}.Url();
    Restart();

    const OperationHandle download = Finished(Assets().DownloadDependencies("moon"));

    EXPECT_THAT([&] { std::rethrow_exception(download.Exception()); },
                testing::Throws<RemoteProviderError>(
                    testing::Property(&RemoteProviderError::RequestError, "Cannot connect to destination host")));
}

TEST_F(RemoteBundleTest, AReleasedDownloadHangsUpAndLeavesNothing)
{
    Serve({.Body = Bytes, .How = Manner::Slowly});
    const OperationHandle download = Assets().DownloadDependencies("Sky");
    RunUntil([&] { return download.Download().DownloadedBytes > 0; });

    download.Release();

    RunUntil([&] { return Server.OpenConnections() == 0; });
    EXPECT_EQ(MissingBytes(), Bytes.size());
    EXPECT_THAT(FilesIn("cache"), IsEmpty());
    // Without this the next download would stop at its half as well.
    Server.Release();
    EXPECT_EQ(Finished(Assets().DownloadDependencies("Sky")).Status(), OperationStatus::Succeeded);
}

TEST_F(RemoteBundleTest, ACachedFileThatHasChangedIsDownloadedAgain)
{
    EXPECT_TRUE(LoadNow<Sprite>("moon").Result());
    std::string altered = Bytes;
    altered[12] ^= 1;
    Folder.Write("cache/" + Name, altered);

    // The altered file has the right name and length, so DownloadSize must look at its contents to
    // count it as missing.
    EXPECT_EQ(MissingBytes(), Bytes.size());
    EXPECT_TRUE(LoadNow<Sprite>("moon").Result());
    EXPECT_THAT(FilesIn("cache"), ElementsAre(Pair(Name, Bytes)));
}

TEST_F(RemoteBundleTest, ABlockingDownloadAnswersNoOtherRequest)
{
    bool isAnswered = false;
    Device.Http().Get({.Url = Server.Url("/other")}, [&](const HttpResponse&) { isAnswered = true; }).AddTo(Scope);
    // No frames run here: the request reaches the server, but its answer is left for a later frame
    // to hand over.
    ASSERT_TRUE(Eventually([&] { return Server.RequestCount("/other") == 1; }));

    EXPECT_TRUE(LoadNow<Sprite>("moon").Result());

    EXPECT_FALSE(isAnswered);
    RunUntil([&] { return isAnswered; });
}
}
}
