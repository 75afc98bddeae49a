#include "engine/device/http/CurlLibrary.h"

namespace Vasker::Engine
{
const CurlLibrary& CurlLibrary::Get()
{
    return SharedLibrary::Once<CurlLibrary>("libcurl.so.4");
}

CurlLibrary::CurlLibrary(const SharedLibrary& library)
    : GlobalInit{library.Find<decltype(curl_global_init)>("curl_global_init")},
      StrNEqual{library.Find<decltype(curl_strnequal)>("curl_strnequal")},
      EasyInit{library.Find<decltype(curl_easy_init)>("curl_easy_init")},
      EasySetOption{library.Find<decltype(curl_easy_setopt)>("curl_easy_setopt")},
      EasyGetInfo{library.Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo")},
      EasyCleanup{library.Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup")},
      MultiInit{library.Find<decltype(curl_multi_init)>("curl_multi_init")},
      MultiAddHandle{library.Find<decltype(curl_multi_add_handle)>("curl_multi_add_handle")},
      MultiRemoveHandle{library.Find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle")},
      MultiPerform{library.Find<decltype(curl_multi_perform)>("curl_multi_perform")},
      MultiPoll{library.Find<decltype(curl_multi_poll)>("curl_multi_poll")},
      MultiWakeUp{library.Find<decltype(curl_multi_wakeup)>("curl_multi_wakeup")},
      MultiInfoRead{library.Find<decltype(curl_multi_info_read)>("curl_multi_info_read")},
      MultiCleanup{library.Find<decltype(curl_multi_cleanup)>("curl_multi_cleanup")}
{
    // Never undone: an abandoned name resolution may still be running.
    if (const CURLcode result = GlobalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK)
        throw std::runtime_error{"libcurl cannot start: error " + std::to_string(result)};
}
}
