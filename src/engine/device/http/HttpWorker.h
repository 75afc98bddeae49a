#pragma once

#include "engine/device/http/HttpTransfer.h"

#include <map>
#include <mutex>
#include <thread>

namespace Vasker::Engine
{
/// The thread that loads libcurl and makes every call of it, any of which can take longer than a frame.
class HttpWorker
{
public:
    HttpWorker();
    ~HttpWorker();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Abandon(HttpTransfer& transfer);

private:
    void Run();
    bool AdmitNew();
    void RetireEnded();
    void Retire(CURL* handle, CURLcode result);
    void Wake();

    std::mutex _lock;
    std::vector<std::shared_ptr<HttpTransfer>> _new;
    bool _isEnding = false;
    /// Only the thread changes them, under the lock. Both stay null when libcurl cannot be loaded.
    const CurlLibrary* _curl = nullptr;
    CURLM* _multi = nullptr;

    std::map<CURL*, std::shared_ptr<HttpTransfer>> _running;
    std::thread _thread;
};
}
