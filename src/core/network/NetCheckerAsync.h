#pragma once

#include "core/logging/Logger.h"
#include "core/network/NetCheckerBase.h"
#include "core/network/NetCheckerConfigurationModel.h"
#include "engine/device/Http.h"

namespace Vasker::Core
{
/// Probes one address from the start to the end of the game. Without an address it does nothing, and stays Pending.
class NetCheckerAsync final : public NetCheckerBase, public ILoggerCategory
{
public:
    NetCheckerAsync(const Logger<NetCheckerAsync>& logger, IHttp& http, const NetworkHosts& hosts)
        : _logger{logger}, _http{http}, _config{NetCheckerConfigurationModel::Default(hosts)}
    {
    }

    void Initialize() override;
    void Dispose() override;
    Task<NetworkStatus> CheckConnectionAsync(CancellationToken token = {}) override;

private:
    bool HasTarget() const { return !_config.Rule.Target.empty(); }
    Task<> StartConnectionCheckAsync();
    Task<> CheckConnectionStatusAsync(CancellationToken token);

    /// Absent when it is cancelled.
    Task<std::optional<NetworkStatus>> Probe(CancellationToken token);
    void Report(std::optional<NetworkStatus> outcome);
    void OnStatusChanging(NetworkStatus status) override;

    const Logger<NetCheckerAsync>& _logger;
    IHttp& _http;
    NetCheckerConfigurationModel _config;
};
}
