#include "core/network/NetCheckerAsync.h"

#include "core/logging/RegisteredCategory.h"
#include "engine/async/Waits.h"
#include "engine/base/EnumNames.h"

namespace Vasker::Core
{
namespace
{
const RegisteredCategory<NetCheckerAsync> Registration;

NetworkStatus Classify(const HttpResponse& response, const NetCheckerRule& rule)
{
    if (response.Failure == HttpFailure::Connection)
        return NetworkStatus::NoConnection;
    const bool isExpected = response.Code == rule.ExpectedHttpCode && response.Body == rule.ExpectedContent;
    return isExpected ? NetworkStatus::Connected : NetworkStatus::WalledGarden;
}
}

void NetCheckerAsync::Initialize()
{
    if (HasTarget())
        StartConnectionCheckAsync().AddTo(_scope);
}

void NetCheckerAsync::Dispose()
{
    _config.Dispose();
    NetCheckerBase::Dispose();
}

Task<NetworkStatus> NetCheckerAsync::CheckConnectionAsync(CancellationToken token)
{
    if (HasTarget())
        co_await CheckConnectionStatusAsync(std::move(token));
    co_return LastStatus().Value();
}

Task<> NetCheckerAsync::StartConnectionCheckAsync()
{
    while (_config.RunTimeBaseCheck)
    {
        co_await CheckConnectionStatusAsync({});
        co_await Delay(_config.IntervalSpan());
    }
}

Task<> NetCheckerAsync::CheckConnectionStatusAsync(CancellationToken token)
{
    const std::optional<NetworkStatus> outcome = co_await Probe(std::move(token));
    // A subscriber's failure must not end the probing.
    LogFailureOf([&] { Report(outcome); });
}

Task<std::optional<NetworkStatus>> NetCheckerAsync::Probe(CancellationToken token)
{
    try
    {
        const std::optional<HttpResponse> response = co_await SuppressCancellation(
            _http.GetAsync({.Url = _config.Rule.Target, .Timeout = _config.Timeout}, std::move(token)));
        _onCheckStarted.OnNext();
        co_return response ? std::optional{Classify(*response, _config.Rule)} : std::nullopt;
    }
    catch (const std::exception& failure)
    {
        Log::Info("CheckConnectionStatusAsync Exception: {}", failure.what());
        co_return NetworkStatus::NoConnection;
    }
}

void NetCheckerAsync::Report(std::optional<NetworkStatus> outcome)
{
    if (outcome)
        return SendFinishedCallback(*outcome);

    _onCheckTimeout.OnNext();
    LoggerExtension::Log(_logger, "OnCheckTimeout");
}

void NetCheckerAsync::OnStatusChanging(NetworkStatus status)
{
    LoggerExtension::Log(_logger, fmt::format("OnConnectionStatusChanged: {}", NameOf(status)));
}
}
