#pragma once

#include "engine/device/Http.h"

namespace Vasker::Engine
{
class HttpWorker;

/// The real client, which both devices use. It costs nothing until the first request.
class HttpClient final : public IHttp
{
public:
    HttpClient();

    /// Abandons the requests that still run.
    ~HttpClient() override;

    Subscription Get(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    void Deliver() override;
    void DeliverBackground() override;

private:
    class Call;

    std::unique_ptr<HttpWorker> _worker;
    std::vector<std::shared_ptr<Call>> _calls;
};
}
