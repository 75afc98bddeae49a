/*
 * Grants progress and rewards as soon as an episode is reported solved, then holds touches locked
 * until the playables are done and opens the level-complete window. The solve message starts the
 * Finish coroutine, which calls Complete before its first wait. The skip button grants nothing
 * itself: it finds the started episode's items and leaves the rest to the solve message.
 */
#include "episode/finish/EpisodeFinish.h"

#include "data/progress/SearchedItemUserModel.h"
#include "episode/finish/WindowLevelComplete.h"
#include "windows/stack/ShowWindow.h"

namespace Vasker::Episode
{
namespace
{
constexpr std::string_view SkipLevelPlacement = "ButtonSkipLevel";
constexpr Seconds WindowDelay = 1s;
}

EpisodeFinish::EpisodeFinish(IMessageBrokerService& broker, const IUserDataProvider<GameProgressUserModel>& progress,
                             ISaveTriggerProvider& saveTrigger, IRewardReceiver& rewardReceiver,
                             IWindowsService& windows, ITouchLocker& touchLocker,
                             std::vector<IEpisodeCompletionPlayable*> playables,
                             const IEpisodeRewardProvider& rewardProvider, ICollectionsReceiver& collectionsReceiver)
    : MessageReceiver{broker}, _progress{progress}, _saveTrigger{saveTrigger}, _rewardReceiver{rewardReceiver},
      _windows{windows}, _touchLocker{touchLocker}, _playables{std::move(playables)}, _rewardProvider{rewardProvider},
      _collectionsReceiver{collectionsReceiver}
{
}

void EpisodeFinish::OnReceive(const MessageEpisodeSolved& message)
{
    // A find made from inside another's handlers has both report the solve.
    if (_finishedEpisode.lock() == message.EpisodeModel())
        return;
    // Set before Finish, whose handlers may report the same solve again. Being weak, it does not
    // keep the episode alive.
    _finishedEpisode = message.EpisodeModel();
    Finish(message.EpisodeModel()).AddTo(Disposable);
}

void EpisodeFinish::OnReceive(const IMessageActionButton& message)
{
    // A copy of its own, so the model outlives the loop even if a handler of Find replaces
    // _startedEpisode.
    const SharedEpisodeModel episodeModel = _startedEpisode;
    if (message.Placement() != SkipLevelPlacement || !episodeModel)
        return;
    for (const auto& item : episodeModel->ItemModelsIncludingInProducers())
        item->Find();
}

Task<> EpisodeFinish::Finish(SharedEpisodeModel episodeModel)
{
    // First, so that a missing row changes nothing. The episode stays solved, and is finished at its next start.
    const SharedEpisodeSettings settings = episodeModel->EpisodeSettings();
    const WindowLevelComplete::Payload payload{settings, _rewardProvider.GetEpisodeFinishReward(*settings)};
    {
        _touchLocker.Lock();
        // Unlocks on an exception too. The block ends before the window is shown, so touches reach
        // its button.
        const ScopeExit unlock{[this] { _touchLocker.Unlock(); }};
        Complete(episodeModel, *payload.RewardBundle);

        // The first check comes a frame later, so a playable that starts within this frame is
        // still waited for.
        co_await NextFrame();
        while (!HaveAllPlayed())
            co_await NextFrame();
        co_await Delay(WindowDelay);
    }
    co_await ShowWindow<WindowLevelComplete>(_windows, payload);
}

void EpisodeFinish::Complete(const SharedEpisodeModel& episodeModel, const IRewardBundle& bundle)
{
    const IEpisodeSettings& settings = *episodeModel->EpisodeSettings();
    // Unguarded, unlike the steps below: if it throws, no reward is given and no save is
    // requested.
    const int newEpisodeNumber =
        _progress.Data()->GetOrUnlockSeasonUserModel(settings.GameModeType(), settings.SeasonID())->CompleteEpisode();

    // Each of these has watchers, and the failure of one must not cost the player what follows.
    for (const RewardPtr& reward : bundle.RewardsCommonGamePoint())
        LogFailureOf([&] { _rewardReceiver.Receive(reward); });
    if (bundle.HasCollectionReward())
        LogFailureOf([&] { _collectionsReceiver.ReceiveFoundItem(bundle.RewardCollectionItem()->ItemId()); });
    // After progress and rewards, so that the save holds both.
    _saveTrigger.RequestSave();
    LogFailureOf([&] { Broker.Publish(MessageEpisodeSolvedAndSeasonProgressUpdated{episodeModel, newEpisodeNumber}); });
}

bool EpisodeFinish::HaveAllPlayed() const
{
    // True for an empty list, which leaves just the one frame and the delay.
    return std::ranges::all_of(_playables, [](const auto* playable) { return playable->PlayableCompleted().Value(); });
}
}
