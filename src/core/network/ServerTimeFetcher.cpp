/*
 * Gets the current time from the device's clock or from the back end, depending on a preference. A
 * request runs under the caller's token and a time limit, and its failures are logged and become
 * an empty result.
 */
#include "core/network/ServerTimeFetcher.h"

#include "core/extensions/TimeUtils.h"
#include "engine/base/Log.h"

namespace Vasker::Core
{
namespace
{
constexpr Seconds TimeLimit = 5s;
}

ServerTimeFetcher::ServerTimeFetcher(IHttp& http, const IClock& clock, const IPreferences& preferences,
                                     const NetworkHosts& hosts)
    : _http{http}, _clock{clock}, _preferences{preferences}, _url{UrlOf("https", hosts.BackEnd, "/session/timestamp")}
{
}

Task<std::optional<Instant>> ServerTimeFetcher::GetTime(CancellationToken token)
{
    // Checked before the URL, so that local time works without a back end, as CanFetch promises.
    if (UsesLocalTime())
        co_return _clock.Now();
    if (_url.empty())
        co_return std::nullopt;

    // Either the caller's token or the five seconds cancel the request, so the handler below can't
    // tell which of them it was.
    auto request = CancellationTokenSource::Linked({token});
    request.CancelAfter(TimeLimit);
    try
    {
        const HttpResponse response = co_await _http.GetAsync({.Url = _url}, request.Token());
        // Only an answer without a failure is parsed. The parse stays inside the `try`, so a
        // standard exception from it also ends as an absent time.
        if (response.Failure == HttpFailure::None)
            co_return UnixTimeStampToInstant(response.Body, _clock);
        Log::Error("Error time parse {}", response.Error);
    }
    catch (const OperationCanceled&)
    {
        Log::Info("Canceled time parse");
    }
    catch (const std::exception& failure)
    {
        Log::Info("{}", failure.what());
    }
    co_return std::nullopt;
}
}
