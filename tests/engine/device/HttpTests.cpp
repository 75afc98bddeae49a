/*
 * Sends real requests to a loopback server and fixes what the caller gets for each outcome: the
 * kind of failure, the status code, the body and the error text. Further tests cover progress,
 * cancelling, callbacks that interfere with their own request, and the end of the device. Most
 * waits run frames, since that is when answers are handed over; where a test waits without frames,
 * it looks at what the server sees.
 */
#include "engine/device/Http.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace Vasker::Engine
{
namespace
{
using enum LoopbackServer::Manner;

class HttpTest : public EngineTest
{
protected:
    // Returns false on a timeout, so a caller has to check the result.
    template <class Condition>
    bool RunUntil(Condition isMet)
    {
        return Eventually([&] {
            RunFrames();
            return isMet();
        });
    }

    HttpResponse Fetch(HttpRequest request)
    {
        Task<HttpResponse> task = Device.Http().GetAsync(std::move(request));
        // Holds even for a malformed URL: a request never ends within the call that starts it.
        EXPECT_FALSE(task.IsDone());
        if (!RunUntil([&] { return task.IsDone(); }))
            throw std::runtime_error{"The request never ended"};
        return std::move(task).Result();
    }

    LoopbackServer Server;
};

TEST_F(HttpTest, ReportsEachWayARequestCanEnd)
{
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string binary{"a\0\xff", 3};
    // The temporary server closes at the end of the statement, which leaves a port where nobody
    // listens.
    const std::string closedPort = LoopbackServer{}.Url("/");
    Server.Serve("/good", {binary});
    Server.Serve("/empty", {.Code = 204});
    // This body of nine bytes exceeds the request's limit of 3, which must apply only to the
    // answer it leads to.
    Server.Serve("/moved", {.Body = "elsewhere", .Code = 302, .Location = "/good"});
    Server.Serve("/circle", {.Code = 302, .Location = "/circle"});
    Server.Serve("/nowhere", {.Code = 302});
    Server.Serve("/local", {.Code = 302, .Location = "file:///etc/passwd"});
    Server.Serve("/broken", {"why", 500});
    Server.Serve("/secret", {.Code = 403});
    Server.Serve("/cut", {.Body = "abcd", .How = BreakingOff});
    Server.Serve("/mute", {.How = HangingUp});
    Server.Serve("/garbled", {.Body = "nonsense\r\n\r\n", .How = Garbled});
    Server.Serve("/never", {.How = Never});
    Server.Serve("/endless", {.Body = "abcd", .How = WithoutLength});

    using enum HttpFailure;
    const std::string tooLarge = "Data Processing Error, see Download Handler error";
    // A limit may be met but not exceeded: the three bytes of /good pass with 3 and fail with 2.
    // As /endless names no length, its excess shows only while it arrives. A status failure keeps
    // the body, as /broken does, whereas /cut loses the bytes received before the break. The https
    // case swaps the scheme of a plain HTTP address, so the TLS handshake fails.
    const std::pair<HttpRequest, HttpResponse> cases[] = {
        {{.Url = Server.Url("/good"), .MaxBytes = 3}, {None, 200, binary}},
        {{Server.Url("/empty")}, {None, 204}},
        {{.Url = Server.Url("/moved"), .MaxBytes = 3}, {None, 200, binary}},
        {{Server.Url("/circle")}, {Connection, 302, "", "Redirect limit exceeded"}},
        {{Server.Url("/nowhere")}, {Status, 302, "", "Encountered invalid redirect (missing Location header?)"}},
        {{Server.Url("/local")}, {Connection, 302, "", "Unsupported Protocol"}},
        {{Server.Url("/broken")}, {Status, 500, "why", "Generic/unknown HTTP error"}},
        {{Server.Url("/secret")}, {Status, 403, "", "Access denied"}},
        {{Server.Url("/cut")}, {Connection, 200, "", "Failed to receive data"}},
        {{Server.Url("/mute")}, {Connection, 0, "", "Received no data in response"}},
        {{Server.Url("/garbled")}, {Connection, 0, "", "Unsupported Protocol"}},
        {{Server.Url("/never"), 50ms}, {Connection, 0, "", "Request timeout"}},
        {{.Url = Server.Url("/good"), .MaxBytes = 2}, {TooLarge, 200, "", tooLarge}},
        {{.Url = Server.Url("/endless"), .MaxBytes = 3}, {TooLarge, 200, "", tooLarge}},
        {{closedPort}, {Connection, 0, "", "Cannot connect to destination host"}},
        {{"https" + Server.Url("/good").substr(4)}, {Connection, 0, "", "Unable to complete SSL connection"}},
        {{"file:///etc/passwd"}, {Connection, 0, "", "Unsupported Protocol"}},
        {{""}, {Connection, 0, "", "Malformed URL"}},
    };
    for (const auto& [request, expected] : cases)
    {
        // FieldsAre matches by position and needs one matcher for each field, so a new field in
        // HttpResponse needs one here.
        EXPECT_THAT(Fetch(request), testing::FieldsAre(expected.Failure, expected.Code, expected.Body, expected.Error))
            << request.Url;
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    const TemporaryFolder folder;
    const std::string key = folder.Path() / "key.pem";
    const std::string certificate = folder.Path() / "certificate.pem";
    // The certificate is signed with its own key, so no known authority stands behind it. The key
    // is left unencrypted, so that no passphrase is asked for.
    ASSERT_TRUE(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-keyout", key, "-out", certificate})
                    .Succeeds());
    // Port 0 lets the system pick a free one, which the server then prints.
    const ChildProcess server{
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate}};
    std::string line;
    // Should the output end early, value() throws, and the loop cannot run forever.
    while (!line.starts_with("ACCEPT "))
        line = server.ReadLine().value();

    const HttpResponse response = Fetch({"https://" + line.substr(line.find(' ') + 1)});

    EXPECT_EQ(response.Failure, HttpFailure::Connection);
    EXPECT_EQ(response.Error, "Destination host has an erroneous SSL certificate");
}

TEST_F(HttpTest, ASlowAnswerShowsItsProgressAndHoldsUpNoOther)
{
    Server.Serve("/slow", {.Body = std::string(1000, 'x'), .How = Slowly});
    Server.Serve("/quick", {"here"});
    HttpProgress progress;
    const Task<HttpResponse> slow =
        Device.Http().GetAsync({.Url = Server.Url("/slow"), .OnProgress = [&](HttpProgress now) { progress = now; }});

    ASSERT_TRUE(RunUntil([&] { return progress == HttpProgress{500, 1000}; }));
    // Fetch runs frames while the slow answer is stuck at its half, so one pending request must
    // not block another.
    EXPECT_EQ(Fetch({Server.Url("/quick")}).Body, "here");
    EXPECT_FALSE(slow.IsDone());

    Server.Release();
    ASSERT_TRUE(RunUntil([&] { return slow.IsDone(); }));
    EXPECT_EQ(progress, (HttpProgress{1000, 1000}));
}

TEST_F(HttpTest, CancellingEndsTheWaitAtOnceAndClosesTheConnection)
{
    Server.Serve("/never", {.How = Never});
    CancellationTokenSource source;
    Task<HttpResponse> task = Device.Http().GetAsync({Server.Url("/never")}, source.Token());
    // Cancelling earlier could find no connection open, and the last check would show nothing.
    ASSERT_TRUE(RunUntil([&] { return Server.RequestCount("/never") == 1; }));

    source.Cancel();

    // No frame has run since Cancel, so the task must be completed within that call.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(std::move(task).Result(), OperationCanceled);
    EXPECT_TRUE(Eventually([&] { return Server.OpenConnections() == 0; }));
}

TEST_F(HttpTest, CallbacksMayEndRequestsSendMoreAndThrow)
{
    Server.Serve("/", {"body"});
    const auto unwanted = [](HttpResponse) { ADD_FAILURE(); };
    bool isFollowUpDone = false;
    const auto onProgress = [&](HttpProgress) {
        // This ends the very request that is reporting. The lambda goes on to use its captures, so
        // the callback has to outlive its request.
        Scope.Clear();
        Device.Http().Get({Server.Url("/")}, [&](HttpResponse) { isFollowUpDone = true; }).AddTo(Scope);
        throw std::runtime_error{"Spoilt"};
    };
    Device.Http().Get({.Url = Server.Url("/"), .OnProgress = onProgress}, unwanted).AddTo(Scope);

    ASSERT_TRUE(RunUntil([&] { return isFollowUpDone; }));
    // The exception is logged once, and it stops neither the frames nor the follow-up request.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Spoilt"));
}

TEST_F(HttpTest, ARequestEndsWithItsDevice)
{
    Server.Serve("/never", {.How = Never});
    // A device of its own can be destroyed while the subscription to its request still exists.
    auto other = std::make_unique<SimulatedDevice>();
    const Subscription request = other->Http().Get({Server.Url("/never")}, [](HttpResponse) { ADD_FAILURE(); });
    ASSERT_TRUE(Eventually([&] { return Server.RequestCount("/never") == 1; }));

    other.reset();

    EXPECT_FALSE(request.IsRunning());
    EXPECT_TRUE(Eventually([&] { return Server.OpenConnections() == 0; }));
}
}
}
