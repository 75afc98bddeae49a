#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <string>

namespace Vasker::Engine
{
struct HttpProgress
{
    std::uint64_t ReceivedBytes = 0;
    /// 0 while the server has not said.
    std::uint64_t TotalBytes = 0;

    bool operator==(const HttpProgress&) const = default;
};

struct HttpRequest
{
    /// http or https.
    std::string Url;
    /// Real time for the whole request. Without it, only a minute of silence ends one.
    std::optional<Seconds> Timeout;
    /// A longer body fails the request as soon as that shows.
    std::optional<std::uint64_t> MaxBytes;
    /// Comes on the frame thread, in frames in which something has changed.
    std::function<void(HttpProgress)> OnProgress;
    /// Its callbacks run no game code, so they may also come in the middle of a blocking wait.
    bool IsBackground = false;
};

enum class HttpFailure
{
    None,
    /// No whole answer came: no network, an unknown host, a refused or broken connection, a bad certificate, a timeout.
    Connection,
    /// The server answered with an error code, or with a redirect that leads nowhere.
    Status,
    /// The body is longer than allowed.
    TooLarge
};

struct HttpResponse
{
    HttpFailure Failure = HttpFailure::None;
    /// 0 when the server gave none.
    int Code = 0;
    std::string Body;
    /// Empty without a failure. The texts are fixed, because callers tell kinds of error apart by them.
    std::string Error;
};

class IHttp
{
public:
    virtual ~IHttp() = default;

    /// Sends a GET and follows redirects. `onDone` comes in a later frame, unless the subscription has ended, which
    /// abandons the request. A failure of a callback is logged.
    virtual Subscription Get(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;

    /// The same to be awaited. Only a cancellation throws; any other failure is in the response.
    Task<HttpResponse> GetAsync(HttpRequest request, CancellationToken token = {});

    /// Runs the callbacks that are due. The engine calls it once a frame.
    virtual void Deliver() = 0;

    /// The same for background requests alone. It may be called from anywhere on the frame thread.
    virtual void DeliverBackground() = 0;
};
}
