#pragma once

#include "core/network/NetworkHosts.h"
#include "engine/base/Seconds.h"

namespace Vasker::Core
{
/// A probe, and the answer that shows that it got through.
struct NetCheckerRule
{
    static NetCheckerRule APPLE_HOTSPOT(const NetworkHosts& hosts);
    static NetCheckerRule GOOGLE_204(const NetworkHosts& hosts);
    static NetCheckerRule MICROSOFT_CONNECT_TEST(const NetworkHosts& hosts);
    static NetCheckerRule PLATFORM(const NetworkHosts& hosts) { return GOOGLE_204(hosts); }

    /// Empty when the settings give no host for it.
    std::string Target;
    int ExpectedHttpCode = 0;
    std::string ExpectedContent;
};

struct NetCheckerConfigurationModel
{
    static NetCheckerConfigurationModel Default(const NetworkHosts& hosts);

    Seconds IntervalSpan() const { return Seconds{CheckInterval}; }
    void Dispose() { RunTimeBaseCheck = false; }

    /// Seconds of game time from the end of one probe to the start of the next.
    float CheckInterval = 0;
    /// Real time for one probe.
    Seconds Timeout{};
    NetCheckerRule Rule;
    /// The probes go on while it is true.
    bool RunTimeBaseCheck = false;
};
}
