#include "core/network/NetCheckerAsyncEditor.h"

#include "core/logging/RegisteredCategory.h"
#include "engine/async/Waits.h"

namespace Vasker::Core
{
namespace
{
const RegisteredCategory<NetCheckerAsyncEditor> Registration;

constexpr int LongestCheckSeconds = 4;
}

NetCheckerAsyncEditor::NetCheckerAsyncEditor(IPreferences& preferences, Random& random)
    : _preferences{preferences}, _random{random}
{
    Instance = this;
}

NetCheckerAsyncEditor::~NetCheckerAsyncEditor()
{
    if (Instance != this)
        return;
    Instance = nullptr;
    Initialized = false;
}

void NetCheckerAsyncEditor::Initialize()
{
    _preferences.SetInt(PreferenceKey, static_cast<int>(NetworkStatus::Connected));
    SetStatus(NetworkStatus::Connected);
    CheckConnectionAsync().AddTo(_scope);
    Initialized = true;
    if (OnInitialized)
        OnInitialized();
}

Task<NetworkStatus> NetCheckerAsyncEditor::CheckConnectionAsync(CancellationToken token)
{
    _onCheckStarted.OnNext();
    const std::chrono::seconds duration{_random.Next(LongestCheckSeconds + 1)};
    if (co_await SuppressCancellation(Delay(duration, std::move(token))))
        co_return LastStatus().Value();

    const auto status = static_cast<NetworkStatus>(_preferences.GetInt(PreferenceKey));
    SendFinishedCallback(status);
    if (OnStatusChanged)
        OnStatusChanged(status);
    co_return status;
}
}
