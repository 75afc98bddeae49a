#include "engine/device/http/HttpWorker.h"

#include <csignal>

namespace Vasker::Engine
{
namespace
{
/// libcurl shortens it to its own next deadline, and anything new wakes the thread.
constexpr int LongestSleepMilliseconds = 60'000;

/// Writing to a connection that the server has closed would otherwise end the process.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}
}

HttpWorker::HttpWorker() : _thread{[this] { Run(); }} {}

HttpWorker::~HttpWorker()
{
    {
        const std::scoped_lock lock{_lock};
        _isEnding = true;
    }
    Wake();
    _thread.join();
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer)
{
    {
        const std::scoped_lock lock{_lock};
        _new.push_back(std::move(transfer));
    }
    Wake();
}

void HttpWorker::Abandon(HttpTransfer& transfer)
{
    transfer.Abandon();
    Wake();
}

void HttpWorker::Wake()
{
    const std::scoped_lock lock{_lock};
    if (_multi)
        curl_multi_wakeup(_multi);
}

void HttpWorker::Run()
{
    BlockBrokenPipeSignal();
    // Never undone: an abandoned name resolution may still be running.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    {
        CURLM* const multi = curl_multi_init();
        const std::scoped_lock lock{_lock};
        _multi = multi;
    }

    while (AdmitNew())
    {
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        RetireEnded();
        if (curl_multi_poll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr) != CURLM_OK)
            std::this_thread::sleep_for(50ms);
    }
    while (!_running.empty())
        Retire(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    const std::scoped_lock lock{_lock};
    curl_multi_cleanup(std::exchange(_multi, nullptr));
}

bool HttpWorker::AdmitNew()
{
    std::vector<std::shared_ptr<HttpTransfer>> admitted;
    {
        const std::scoped_lock lock{_lock};
        if (_isEnding)
            return false;
        admitted.swap(_new);
    }
    for (auto& transfer : admitted)
    {
        CURL* const handle = transfer->IsAbandoned() ? nullptr : transfer->Open();
        if (handle && curl_multi_add_handle(_multi, handle) == CURLM_OK)
            _running[handle] = std::move(transfer);
        else
            transfer->Finish(CURLE_FAILED_INIT);
    }
    return true;
}

void HttpWorker::RetireEnded()
{
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &unread))
        Retire(message->easy_handle, message->data.result);

    for (auto next = _running.begin(); next != _running.end();)
    {
        const auto& [handle, transfer] = *next++;
        if (transfer->IsAbandoned())
            Retire(handle, CURLE_ABORTED_BY_CALLBACK);
    }
}

void HttpWorker::Retire(CURL* handle, CURLcode result)
{
    curl_multi_remove_handle(_multi, handle);
    _running.extract(handle).mapped()->Finish(result);
}
}
