#pragma once

#include "core/messages/MessageReceiver.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/start/IEpisodeStartFeatureLauncher.h"

namespace Vasker::Episode
{
/// Runs the start features of each episode one after the other, whatever becomes of those before. An episode with
/// nothing left to find gets no more of them: its finish has the screen.
class EpisodeStartAllFeaturesLauncher final : public MessageReceiver<MessageEpisodeStarted>
{
public:
    EpisodeStartAllFeaturesLauncher(IMessageBrokerService& broker, std::vector<IEpisodeStartFeatureLauncher*> features);

    void Dispose() override;

private:
    void OnReceive(const MessageEpisodeStarted& message) override;
    Task<> LaunchAll(SharedEpisodeModel episodeModel);

    std::vector<IEpisodeStartFeatureLauncher*> _features;
    CancellationTokenSource _cancellation;
};
}
