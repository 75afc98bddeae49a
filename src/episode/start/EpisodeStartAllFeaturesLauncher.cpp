/*
 * Waits for one start feature after another when an episode starts. The launcher's own token is
 * passed to each of them, and Dispose cancels it.
 */
#include "episode/start/EpisodeStartAllFeaturesLauncher.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Vasker::Episode
{
EpisodeStartAllFeaturesLauncher::EpisodeStartAllFeaturesLauncher(IMessageBrokerService& broker,
                                                                 std::vector<IEpisodeStartFeatureLauncher*> features)
    : MessageReceiver{broker}, _features{std::move(features)}
{
    // Features of equal order keep the sequence they were given in: orders 10, 5, 10 become 5,
    // then the first 10, then the second.
    std::ranges::stable_sort(_features, {}, &IEpisodeStartFeatureLauncher::Order);
}

void EpisodeStartAllFeaturesLauncher::Dispose()
{
    _cancellation.Cancel();
    MessageReceiver::Dispose();
}

void EpisodeStartAllFeaturesLauncher::OnReceive(const MessageEpisodeStarted& message)
{
    LaunchAll(message.EpisodeModel()).AddTo(Disposable);
}

Task<> EpisodeStartAllFeaturesLauncher::LaunchAll(SharedEpisodeModel episodeModel)
{
    for (IEpisodeStartFeatureLauncher* feature : _features)
    {
        // Asked again before each feature, since the one before may have taken many frames, in
        // which the episode can be solved or the launcher disposed.
        if (_cancellation.IsCancellationRequested() || IsSolved(*episodeModel))
            co_return;
        try
        {
            co_await SuppressCancellation(feature->InitializeOnEpisodeStart(episodeModel, _cancellation.Token()));
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
        }
    }
}
}
