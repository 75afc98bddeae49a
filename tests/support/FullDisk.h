#pragma once

#include "engine/base/Subscription.h"

#include <sys/resource.h>

#include <csignal>

namespace Vasker::Engine
{
/// While it lives, no file grows, as on a full disk.
inline Subscription FillTheDisk()
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    return Subscription::OnDispose([before] { setrlimit(RLIMIT_FSIZE, &before); });
}
}
