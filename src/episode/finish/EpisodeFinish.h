#pragma once

#include "core/messages/MessageReceiver.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/rewards/RewardReceiver.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"
#include "episode/finish/EpisodeRewardProvider.h"
#include "episode/finish/IEpisodeCompletionPlayable.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/ports/Collections.h"
#include "windows/root/TouchLocker.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Episode
{
/// Turns a solved episode into progress and rewards, and then opens the level-complete window.
///
/// Both change in the frame of the last find, so every saved document has all three or none, whenever the game is
/// killed. The windows that follow only show what has been granted.
class EpisodeFinish final : public MessageReceiver<MessageEpisodeSolved, MessageEpisodeStarted, IMessageActionButton>
{
public:
    EpisodeFinish(IMessageBrokerService& broker, const IUserDataProvider<GameProgressUserModel>& progress,
                  ISaveTriggerProvider& saveTrigger, IRewardReceiver& rewardReceiver, IWindowsService& windows,
                  ITouchLocker& touchLocker, std::vector<IEpisodeCompletionPlayable*> playables,
                  const IEpisodeRewardProvider& rewardProvider, ICollectionsReceiver& collectionsReceiver);

private:
    void OnReceive(const MessageEpisodeSolved& message) override;
    void OnReceive(const MessageEpisodeStarted& message) override { _startedEpisode = message.EpisodeModel(); }
    void OnReceive(const IMessageActionButton& message) override;

    Task<> Finish(SharedEpisodeModel episodeModel);
    void Complete(const SharedEpisodeModel& episodeModel, const IRewardBundle& bundle);
    bool HaveAllPlayed() const;

    const IUserDataProvider<GameProgressUserModel>& _progress;
    ISaveTriggerProvider& _saveTrigger;
    IRewardReceiver& _rewardReceiver;
    IWindowsService& _windows;
    ITouchLocker& _touchLocker;
    std::vector<IEpisodeCompletionPlayable*> _playables;
    const IEpisodeRewardProvider& _rewardProvider;
    ICollectionsReceiver& _collectionsReceiver;

    SharedEpisodeModel _startedEpisode;
    std::weak_ptr<IEpisodeModel> _finishedEpisode;
};
}
