#pragma once

#include "core/logging/LoggerInstaller.h"
#include "core/network/NetworkHosts.h"
#include "core/network/NetworkInstallers.h"
#include "engine/async/FrameLoop.h"
#include "engine/device/Http.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

#include <cmath>

namespace Vasker::Core
{
/// The real client, with a note of when each request was sent.
class WatchedHttp final : public IHttp
{
public:
    explicit WatchedHttp(IHttp& real) : _real{real} {}

    Subscription Get(HttpRequest request, std::function<void(HttpResponse)> onDone) override
    {
        SentAt.push_back(std::round(FrameLoop::Current().Time().count() * 10) / 10);
        return _real.Get(std::move(request), [this, onDone](HttpResponse response) {
            ++Answered;
            onDone(std::move(response));
        });
    }

    void Deliver() override { _real.Deliver(); }
    void DeliverBackground() override { _real.DeliverBackground(); }

    /// In seconds of game time, to a tenth.
    std::vector<double> SentAt;
    int Answered = 0;

private:
    IHttp& _real;
};

/// The checker and the time clients against a loopback server. They have no host until a test gives them one.
class NetworkTest : public EngineTest
{
protected:
    using Manner = LoopbackServer::Manner;

    static constexpr const char* ProbePath = "/generate_204";
    static constexpr const char* TimePath = "/session/timestamp";
    static constexpr const char* Timestamp = R"({"timestamp":1700000000.5})";
    static constexpr Instant BackEndTime{1'700'000'000'500ms};

    void Start()
    {
        InstallEngine(_engineParts, *TheEngine);
        Services.BindInstance<IHttp>(Http);
        Services.BindInstance<NetworkHosts>(Hosts);
        ServerTimeInstaller::InstallBindings(Services, *Build("<Node/>"));
        NetworkServicesInstaller::InstallBindings(Services);
        LoggerInstaller::InstallBindings(Services);
        Services.Initialize();
    }

    /// Takes in answers without running a frame, so that no time limit runs out however slow the machine is.
    [[nodiscard]] bool DeliverUntil(const std::function<bool()>& hasCome)
    {
        return Eventually([&] {
            Http.Deliver();
            return hasCome();
        });
    }

    void AwaitAnswers(int total)
    {
        ASSERT_TRUE(DeliverUntil([&] { return Http.Answered >= total; }));
    }

    /// And as many frames as every listener needs to hear of it.
    void SetFocus(bool hasFocus)
    {
        Device.SetFocus(hasFocus);
        RunFrames(2);
    }

    LoopbackServer Server;
    NetworkHosts Hosts;
    WatchedHttp Http{Device.Http()};

private:
    Container _engineParts;

protected:
    Container Services{nullptr, &_engineParts};
};
}
