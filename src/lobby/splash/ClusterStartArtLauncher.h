/*
 * Declares the launcher that joins the splash's policy, presenter, loader and touch lock. It can
 * be started with a season row, with an episode's settings or by the start of an episode, and
 * these routes end in the same check and the same record.
 */
#pragma once

#include "episode/start/IEpisodeStartFeatureLauncher.h"
#include "lobby/splash/ClusterArtPresenter.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Engine
{
class Input;
}

namespace Vasker::Lobby
{
/// Shows a chapter's splash, if it is due, until the player lifts a finger. True when it was shown.
class IClusterStartArtLauncher
{
public:
    virtual ~IClusterStartArtLauncher() = default;

    virtual Task<bool> TryLaunch(SheetRow<ISeasonData> seasonData) = 0;
    virtual Task<bool> TryLaunch(const IEpisodeSettings& episodeSettings) = 0;
};

class ClusterStartArtLauncher final : public IClusterStartArtLauncher, public IEpisodeStartFeatureLauncher
{
public:
    ClusterStartArtLauncher(const IClusterArtMomentPolicy& policy, const ClusterArtPresenter::Factory& presenters,
                            ITouchLocker& touchLocker, IClusterArtAssetLoader& loader, IOneTimeEventsProvider& events,
                            const ISeasonDataProvider& seasons, const Input& input);

    Task<bool> TryLaunch(SheetRow<ISeasonData> seasonData) override;
    Task<bool> TryLaunch(const IEpisodeSettings& episodeSettings) override;

    int Order() const override { return -1; }
    // Finishes only when the splash has closed, so whoever awaits it is held up until then.
    // Whether a splash was shown is not passed on.
    Task<> InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken token) override;

private:
    // Leaves the check to its caller. False when the presenter could not be created; the loader's
    // assets are released in that case too.
    Task<bool> Show(SheetRow<ISeasonData> seasonData);

    // Held by reference, so these must outlive the launcher and a splash in progress.
    const IClusterArtMomentPolicy& _policy;
    const ClusterArtPresenter::Factory& _presenters;
    ITouchLocker& _touchLocker;
    IClusterArtAssetLoader& _loader;
    IOneTimeEventsProvider& _events;
    const ISeasonDataProvider& _seasons;
    const Input& _input;
};
}
