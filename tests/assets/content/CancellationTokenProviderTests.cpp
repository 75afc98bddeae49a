/*
 * Switches a fake network off and on to check that a provider's token is cancelled with the
 * connection it was taken under, and that a new connection brings a new token.
 */
#include "assets/content/CancellationTokenProvider.h"

#include <gtest/gtest.h>

namespace Vasker::Assets
{
namespace
{
struct SwitchedNetwork final : INetworkStatusProvider
{
    ReadOnlyReactiveProperty<bool> IsConnected() const override { return Connected; }

    ReactiveProperty<bool> Connected{true};
};

TEST(CancellationTokenProviderTest, ATokenLastsForOneConnectionAndNoneOutlastsTheProvider)
{
    SwitchedNetwork network;
    CancellationTokenProvider provider{network};
    // Initialize cancels or replaces what was given out earlier, so this token is of no use
    // afterwards.
    const CancellationToken early = provider.Token();
    provider.Initialize();
    const CancellationToken first = provider.Token();
    EXPECT_TRUE(early.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested());

    network.Connected.Set(false);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_TRUE(provider.Token().IsCancellationRequested());

    network.Connected.Set(true);
    EXPECT_FALSE(provider.Token().IsCancellationRequested());

    provider.Dispose();
    EXPECT_TRUE(provider.Token().IsCancellationRequested());
    // On a live provider this off and on would bring a fresh token; after Dispose it must not.
    network.Connected.Set(false);
    network.Connected.Set(true);
    EXPECT_TRUE(provider.Token().IsCancellationRequested());
}
}
}
