#include "core/network/NetCheckerConfigurationModel.h"

namespace Vasker::Core
{
NetCheckerRule NetCheckerRule::APPLE_HOTSPOT(const NetworkHosts& hosts)
{
    return {UrlOf("https", hosts.HotspotProbe, "/hotspot-detect.html"), 200,
            "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>\n"};
}

NetCheckerRule NetCheckerRule::GOOGLE_204(const NetworkHosts& hosts)
{
    return {UrlOf("https", hosts.Generate204Probe, "/generate_204"), 204, ""};
}

NetCheckerRule NetCheckerRule::MICROSOFT_CONNECT_TEST(const NetworkHosts& hosts)
{
    return {UrlOf("http", hosts.ConnectTestProbe, "/connecttest.txt"), 200, "Microsoft Connect Test"};
}

NetCheckerConfigurationModel NetCheckerConfigurationModel::Default(const NetworkHosts& hosts)
{
    return {.CheckInterval = 3, .Timeout = 30s, .Rule = NetCheckerRule::PLATFORM(hosts), .RunTimeBaseCheck = true};
}
}
