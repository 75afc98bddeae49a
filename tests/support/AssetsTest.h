/*
 * Sets up the asset services on content that is packed afresh for each test, with one bundle
 * served over loopback. The constructor writes the sources, packs them, starts the engine and
 * services, and only then reads the remote bundle's name and bytes to serve them. Tests replace
 * that reply to slow or damage the download, start again for a fresh state, and run frames until a
 * task or condition is done.
 */
#pragma once

#include "assets/content/ContentDownloaderInstaller.h"
#include "assets/provider/AssetsManagementInstaller.h"
#include "assets/provider/IAssetsProvider.h"
#include "core/logging/LoggerInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "support/ContentTest.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace Vasker::Assets
{
/// The asset services on a little packed content, of which the sprite "moon" lies on a web server. Link `packer`.
class AssetsTest : public ContentTest
{
protected:
    using Manner = LoopbackServer::Manner;

    struct Owner : AssetsHolder
    {
    };

    AssetsTest()
    {
        Write("lobby/star.svg", Square());
        Write("lobby/star.xml", R"(<Node><Image sprite="star"/></Node>)");
        Write("game/fruit.svg", R"(<svg><circle data-sprite="plum" r="9"/><circle data-sprite="fig" r="7"/></svg>)");
        Write("episodes/s1/s1_1.xml", R"(<Node><Image sprite="plum"/></Node>)");
        Write("notes/recipe.json", "{}");
        Write("web/moon.svg", Square());
        // Has to be set before the start below, since the engine takes these options when it is
        // made.
        Content.RemoteUrl = Server.Url();
        RunPack();
        Start();
        // The file's name is known only after packing, and the serving and counting of requests
        // depend on it.
        _bundleName = BundleIn("content-remote", "web");
        Bundle = Folder.Read("content-remote/" + _bundleName);
        Serve({Bundle});
    }

    // The base ends the scope as well, but only after the services declared here have gone.
    // Subscriptions to them must end first.
    ~AssetsTest() override { Scope.Dispose(); }

    /// A new engine and new services.
    void Start(AssetsManagementSettings settings = {})
    {
        // The old services use the old engine, so they go before it is replaced.
        Services.reset();
        Restart();
        Services = std::make_unique<Container>();
        InstallEngine(*Services, *TheEngine);
        ContentDownloaderInstaller::InstallBindings(*Services);
        AssetsManagementInstaller::InstallBindings(*Services, std::move(settings));
        LoggerInstaller::InstallBindings(*Services);
        Services->Initialize();
    }

    IAssetsProvider& Provider() const { return Services->Resolve<IAssetsProvider>(); }
    std::size_t ResidentBytes() const { return Assets().ResidentBytes(); }

    void Serve(LoopbackServer::Reply reply) { Server.Serve("/" + _bundleName, std::move(reply)); }
    int Requests() const { return Server.RequestCount("/" + _bundleName); }

    /// The download stands still at half until the server is released.
    void ServeSlowly() { Serve({.Body = Bundle, .How = Manner::Slowly}); }

    std::string DamagedBundle() const
    {
        std::string damaged = Bundle;
        // Flips a single bit, so the length stays right and only the content is wrong.
        damaged[12] ^= 1;
        return damaged;
    }

    void RunUntil(const std::function<bool()>& isMet)
    {
        const auto step = [&] {
            RunFrames();
            return isMet();
        };
        // Asks once before any frame, so a condition already met costs none. After that each try
        // runs a frame first.
        if (!isMet() && !Eventually(step))
            throw std::runtime_error{"It never happened"};
    }

    template <class T>
    T Finish(Task<T> task)
    {
        RunUntil([&] { return task.IsDone(); });
        return std::move(task).Result();
    }

    /// The values that come from now on.
    template <class T>
    const std::vector<T>& Record(const Observable<T>& stream)
    {
        // Shared by the subscription and the fixture, so the reference returned stays valid until
        // the test ends, even if the stream lets go of its subscribers.
        const auto values = std::make_shared<std::vector<T>>();
        stream.Subscribe([values](const T& value) { values->push_back(value); }).AddTo(Scope);
        _records.push_back(values);
        return *values;
    }

    static CancellationToken Cancelled()
    {
        CancellationTokenSource source;
        source.Cancel();
        return source.Token();
    }

    LoopbackServer Server;
    std::string Bundle;
    std::unique_ptr<Container> Services;

private:
    std::string _bundleName;
    // Holds vectors of different types; each shared pointer still knows how to delete its own.
    std::vector<std::shared_ptr<void>> _records;
};
}
