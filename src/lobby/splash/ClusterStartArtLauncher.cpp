/*
 * Runs a chapter's splash from the check to the record. TryLaunch asks the policy, Show locks
 * touches and plays the presenter, and only then is the event completed that the policy tests. The
 * start of an episode takes the same path, once its settings have been turned into a season row.
 */
#include "lobby/splash/ClusterStartArtLauncher.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/input/Input.h"

namespace Vasker::Lobby
{
ClusterStartArtLauncher::ClusterStartArtLauncher(const IClusterArtMomentPolicy& policy,
                                                 const ClusterArtPresenter::Factory& presenters,
                                                 ITouchLocker& touchLocker, IClusterArtAssetLoader& loader,
                                                 IOneTimeEventsProvider& events, const ISeasonDataProvider& seasons,
                                                 const Input& input)
    : _policy{policy}, _presenters{presenters}, _touchLocker{touchLocker}, _loader{loader}, _events{events},
      _seasons{seasons}, _input{input}
{
}

Task<bool> ClusterStartArtLauncher::TryLaunch(SheetRow<ISeasonData> seasonData)
{
    const int number = seasonData->Index() + 1;
    // The check comes first, so a chapter already seen takes no lock. When Show returns false or
    // throws, the event stays open and the splash remains due.
    if (!_policy.NeedCluster(number) || !co_await Show(seasonData))
        co_return false;
    _events.Complete(MessageClusterArtPassed{number});
    co_return true;
}

Task<bool> ClusterStartArtLauncher::TryLaunch(const IEpisodeSettings& episodeSettings)
{
    // Not a coroutine: the row is looked up before the task is returned, so the task itself does
    // not hold on to the settings.
    return TryLaunch(_seasons.GetSeasonData(episodeSettings.SeasonID(), episodeSettings.GameModeType()));
}

Task<> ClusterStartArtLauncher::InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken)
{
    co_await TryLaunch(*episodeModel->EpisodeSettings());
}

Task<bool> ClusterStartArtLauncher::Show(SheetRow<ISeasonData> seasonData)
{
    _touchLocker.Lock();
    // The lock and the art outlive the scene, so they have to go however the splash ends.
    const ScopeExit cleanUp{[this] {
        _loader.ReleaseAll();
        _touchLocker.Unlock();
    }};

    // Declared after the clean-up and therefore destroyed before it: the view goes first, then its
    // assets and the lock.
    const std::unique_ptr<ClusterArtPresenter> presenter = _presenters.Create(seasonData);
    if (!presenter)
        co_return false;

    co_await presenter->ShowAppearEffect();
    // A touch that was cancelled does not close the splash; the wait goes on until one ends
    // normally.
    co_await WaitUntil([this] { return _input.Primary().WentUp && !_input.Primary().IsCancelled; });
    co_await presenter->KillWithEffect();
    co_return true;
}
}
