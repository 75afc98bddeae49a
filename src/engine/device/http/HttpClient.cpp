#include "engine/device/http/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/device/http/HttpWorker.h"

namespace Vasker::Engine
{
/// The frame thread's side of a request. The callbacks never reach the worker's thread.
class HttpClient::Call final : public IActivity
{
public:
    Call(HttpWorker& worker, HttpRequest request, std::function<void(HttpResponse)> onDone)
        : _worker{worker}, _transfer{std::make_shared<HttpTransfer>(request)},
          _onProgress{std::move(request.OnProgress)}, _onDone{std::move(onDone)}, _isBackground{request.IsBackground}
    {
        _worker.Start(_transfer);
    }

    bool IsRunning() const override { return _transfer != nullptr; }
    bool IsBackground() const { return _isBackground; }

    void Stop() noexcept override
    {
        if (const auto transfer = std::exchange(_transfer, nullptr))
            _worker.Abandon(*transfer);
        _onProgress = nullptr;
        _onDone = nullptr;
    }

    void Deliver()
    {
        // Asked first, so that the last progress of a request that is done is final.
        const bool isDone = IsRunning() && _transfer->IsDone();
        if (IsRunning() && _onProgress && _transfer->Progress() != _reported)
            LogFailureOf([this] { ReportProgress(); });
        if (IsRunning() && isDone)
            LogFailureOf([this] { ReportDone(); });
    }

private:
    // Both run a copy of their callback, which may stop this call.
    void ReportProgress()
    {
        _reported = _transfer->Progress();
        const auto onProgress = _onProgress;
        onProgress(_reported);
    }

    void ReportDone()
    {
        HttpResponse response = _transfer->TakeResponse();
        const auto onDone = _onDone;
        Stop();
        onDone(std::move(response));
    }

    HttpWorker& _worker;
    std::shared_ptr<HttpTransfer> _transfer;
    std::function<void(HttpProgress)> _onProgress;
    std::function<void(HttpResponse)> _onDone;
    bool _isBackground;
    HttpProgress _reported;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    for (const auto& call : _calls)
        call->Stop();
}

Subscription HttpClient::Get(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    if (!_worker)
        _worker = std::make_unique<HttpWorker>();
    return Subscription{_calls.emplace_back(std::make_shared<Call>(*_worker, std::move(request), std::move(onDone)))};
}

void HttpClient::Deliver()
{
    // By index, because a callback may send another request.
    for (std::size_t index = 0, count = _calls.size(); index < count; ++index)
        _calls[index]->Deliver();
    std::erase_if(_calls, [](const auto& call) { return !call->IsRunning(); });
}

void HttpClient::DeliverBackground()
{
    // Nothing is erased here, because Deliver may be further up the stack.
    for (std::size_t index = 0; index < _calls.size(); ++index)
    {
        if (_calls[index]->IsBackground())
            _calls[index]->Deliver();
    }
}
}
