#pragma once

#include "core/network/NetworkHosts.h"
#include "engine/device/Clock.h"
#include "engine/device/Http.h"
#include "engine/device/Preferences.h"

namespace Vasker::Core
{
class IServerTimeFetcher
{
public:
    virtual ~IServerTimeFetcher() = default;

    /// False when there is nobody to ask, so that every fetch would fail.
    virtual bool CanFetch() const = 0;

    /// Absent after a failure or a cancellation, which is logged.
    virtual Task<std::optional<Instant>> GetTime(CancellationToken token = {}) = 0;
};

/// Asks the back end for its time.
class ServerTimeFetcher : public virtual IServerTimeFetcher
{
public:
    /// With this preference at 1 the device's clock answers instead.
    static constexpr std::string_view UseLocalTimeKey = "debug.games.vasker.use_local_time";

    ServerTimeFetcher(IHttp& http, const IClock& clock, const IPreferences& preferences, const NetworkHosts& hosts);

    bool CanFetch() const final { return !_url.empty() || UsesLocalTime(); }
    Task<std::optional<Instant>> GetTime(CancellationToken token = {}) final;

private:
    bool UsesLocalTime() const { return _preferences.GetInt(UseLocalTimeKey) == 1; }

    IHttp& _http;
    const IClock& _clock;
    const IPreferences& _preferences;
    std::string _url;
};
}
