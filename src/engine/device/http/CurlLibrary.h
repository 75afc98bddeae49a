#pragma once

#include "engine/device/SharedLibrary.h"

#include <curl/curl.h>

namespace Vasker::Engine
{
/// The calls of libcurl that a request makes. The library and the two dozen that it needs load with the first request,
/// on the worker's thread, and not with the game.
struct CurlLibrary
{
    /// The one of the process, loaded and initialised on the first call. Throws std::runtime_error when it cannot be,
    /// and tries again on the next.
    static const CurlLibrary& Get();

    /// Also initialises libcurl.
    explicit CurlLibrary(const SharedLibrary& library);

    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_strnequal) StrNEqual;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_setopt) EasySetOption;
    decltype(&curl_easy_getinfo) EasyGetInfo;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_wakeup) MultiWakeUp;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_multi_cleanup) MultiCleanup;
};
}
