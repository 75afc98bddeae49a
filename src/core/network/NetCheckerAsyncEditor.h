#pragma once

#include "core/logging/Logger.h"
#include "core/network/NetCheckerBase.h"
#include "engine/base/Random.h"
#include "engine/device/Preferences.h"

namespace Vasker::Core
{
/// A checker for trying out a bad connection: it takes the status from a preference, and sends nothing. A developer
/// binds it in place of NetCheckerAsync, and a tool reaches it through the static members.
class NetCheckerAsyncEditor final : public NetCheckerBase, public ILoggerCategory
{
public:
    static constexpr std::string_view PreferenceKey = "debug.games.vasker.netchecker";

    /// The newest, or null once that has gone.
    static inline NetCheckerAsyncEditor* Instance = nullptr;
    static inline bool Initialized = false;
    static inline std::function<void()> OnInitialized;
    static inline std::function<void(NetworkStatus)> OnStatusChanged;

    NetCheckerAsyncEditor(IPreferences& preferences, Random& random);
    ~NetCheckerAsyncEditor() override;

    void Initialize() override;
    Task<NetworkStatus> CheckConnectionAsync(CancellationToken token = {}) override;

private:
    IPreferences& _preferences;
    Random& _random;
};
}
