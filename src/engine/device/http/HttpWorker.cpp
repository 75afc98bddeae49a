/*
 * Runs HTTP transfers side by side on one thread through a libcurl multi handle. Start and Abandon
 * only queue a transfer or mark it, then wake the loop in Run. Each round of that loop admits what
 * is queued, lets libcurl move data, retires what has ended or been abandoned, and sleeps in
 * MultiPoll. _lock guards the queue, the ending flag and the multi handle, while _running belongs
 * to the thread alone.
 */
#include "engine/device/http/HttpWorker.h"

#include "engine/base/Log.h"

#include <csignal>

namespace Vasker::Engine
{
namespace
{
/// libcurl shortens it to its own next deadline, and anything new wakes the thread.
constexpr int LongestSleepMilliseconds = 60'000;

/// Null, and logged, when there is no libcurl to load.
const CurlLibrary* LoadCurl()
{
    try
    {
        return &CurlLibrary::Get();
    }
    catch (const std::exception& error)
    {
        Log::Warning("No request can be sent: {}", error.what());
        return nullptr;
    }
}

/// Writing to a connection that the server has closed would otherwise end the process.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask holds for the calling thread only, so Run sets it before any transfer. The write
    // then fails with EPIPE instead.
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
    // The lock keeps Run from freeing the multi handle during the call. A wake-up sent before
    // MultiPoll begins is kept and ends that poll at once, so nothing queued in between waits out
    // the minute.
    const std::scoped_lock lock{_lock};
    if (_multi)
        _curl->MultiWakeUp(_multi);
}

void HttpWorker::Run()
{
    BlockBrokenPipeSignal();
    if (const CurlLibrary* const curl = LoadCurl())
    {
        CURLM* const multi = curl->MultiInit();
        const std::scoped_lock lock{_lock};
        _curl = curl;
        _multi = multi;
    }

    while (AdmitNew())
    {
        // Without a multi handle every request fails as it comes.
        if (!_multi)
        {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        int stillRunning = 0;
        _curl->MultiPerform(_multi, &stillRunning);
        RetireEnded();
        if (_curl->MultiPoll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr) != CURLM_OK)
            std::this_thread::sleep_for(50ms);
    }
    while (!_running.empty())
        Retire(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    const std::scoped_lock lock{_lock};
    if (_multi)
        _curl->MultiCleanup(std::exchange(_multi, nullptr));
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
        CURL* const handle = transfer->IsAbandoned() || !_multi ? nullptr : transfer->Open(*_curl);
        if (handle && _curl->MultiAddHandle(_multi, handle) == CURLM_OK)
            _running[handle] = std::move(transfer);
        else
            transfer->Finish(CURLE_FAILED_INIT);
    }
    return true;
}

void HttpWorker::RetireEnded()
{
    int unread = 0;
    while (const CURLMsg* message = _curl->MultiInfoRead(_multi, &unread))
        Retire(message->easy_handle, message->data.result);

    for (auto next = _running.begin(); next != _running.end();)
    {
        // Steps on before Retire takes the entry out of the map, which would invalidate the
        // iterator.
        const auto& [handle, transfer] = *next++;
        if (transfer->IsAbandoned())
            Retire(handle, CURLE_ABORTED_BY_CALLBACK);
    }
}

void HttpWorker::Retire(CURL* handle, CURLcode result)
{
    // libcurl must let go of the handle first, since it lives only until Finish.
    _curl->MultiRemoveHandle(_multi, handle);
    _running.extract(handle).mapped()->Finish(result);
}
}
