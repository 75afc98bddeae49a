#pragma once

#include "engine/device/Http.h"
#include "engine/device/http/CurlLibrary.h"

#include <atomic>

namespace Vasker::Engine
{
/// One request as libcurl carries it out. Open and Finish belong to the worker's thread; the rest is safe on any.
class HttpTransfer
{
public:
    explicit HttpTransfer(const HttpRequest& request);

    /// The handle to run, which lives until Finish. Null when libcurl has none to give.
    CURL* Open(const CurlLibrary& curl);
    void Finish(CURLcode result);

    void Abandon() { _isAbandoned = true; }
    bool IsAbandoned() const { return _isAbandoned; }
    HttpProgress Progress() const { return {_receivedBytes, _totalBytes}; }
    bool IsDone() const { return _isDone; }

    /// Once it is done.
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* transfer) noexcept;
    bool Append(std::string_view data);
    void Fail(HttpFailure failure, std::string error);

    std::string _url;
    std::optional<Seconds> _timeout;
    std::uint64_t _maxBytes;
    /// From Open on.
    const CurlLibrary* _curl = nullptr;
    CURL* _handle = nullptr;
    HttpResponse _response;
    std::atomic<std::uint64_t> _receivedBytes = 0;
    std::atomic<std::uint64_t> _totalBytes = 0;
    std::atomic<bool> _isAbandoned = false;
    std::atomic<bool> _isDone = false;
};
}
