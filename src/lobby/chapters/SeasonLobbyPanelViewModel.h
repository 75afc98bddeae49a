/*
 * Gives a chapter panel's view its state, its texts and two attraction flags, and takes the play
 * click back from it. State and texts are computed from the season model on request and not
 * announced when they change, so a view has to ask again after progress moves. The flags work the
 * other way: outside code pushes them in through the setters, and the view follows them as
 * reactive properties.
 */
#pragma once

#include "data/episodes/EpisodeDataProvider.h"
#include "engine/di/Container.h"
#include "engine/reactive/ReactiveProperty.h"
#include "episode/ports/Launchers.h"
#include "lobby/chapters/LastSeasonPanelClickedProvider.h"
#include "lobby/chapters/SeasonModel.h"
#include "lobby/ports/Tutorials.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Lobby
{
/// What a chapter's panel says, and what its play button does.
class SeasonLobbyPanelViewModel final : public IDisposable
{
public:
    // Derived by GetState and not stored, so it cannot fall out of step with the model.
    enum class State
    {
        Narrative = 0,
        Locked = 1,
        /// Its story is finished.
        Standard = 2
    };

    class Factory final
    {
    public:
        // The container is kept by reference and used at each Create, so it must outlive the
        // factory.
        explicit Factory(Container& container) : _container{container} {}

        /// The caller disposes it.
        std::shared_ptr<SeasonLobbyPanelViewModel> Create(std::shared_ptr<ISeasonModel> model) const;

    private:
        Container& _container;
    };

    SeasonLobbyPanelViewModel(IEpisodeLauncher& launcher, std::shared_ptr<ISeasonModel> model,
                              const IEpisodesCountProvider& episodesCount, IWindowsService& windows,
                              ILastSeasonPanelClickedProvider& lastClicked, ITutorialLobbyLauncher& tutorials);

    State GetState() const;
    // Agrees with GetState: both test the same user model, so this is false exactly when the state
    // is Locked.
    bool Unlocked() const { return _model->IsSeasonUnlocked(); }
    std::string ChapterText() const;

    /// Empty while the chapter is locked.
    std::string EpisodesProgressText() const;

    ReadOnlyReactiveProperty<bool> IsAttractedWithHand() const { return _isAttractedWithHand; }
    ReadOnlyReactiveProperty<bool> IsAttractedWithBadge() const { return _isAttractedWithBadge; }
    void SetHandAttracted(bool isAttracted) { _isAttractedWithHand.SetAndForceNotify(isAttracted); }
    void SetBadgeAttracted(bool isAttracted) { _isAttractedWithBadge.SetAndForceNotify(isAttracted); }

    void HandlePlayButtonClick();
    // Ends the flow that a click on a finished chapter may have left waiting for a tutorial.
    void Dispose() override { _flows.Dispose(); }

private:
    int NarrativeCount() const;
    void Launch();
    Task<> ShowTutorOrLaunchStandard();

    IEpisodeLauncher& _launcher;
    std::shared_ptr<ISeasonModel> _model;
    const IEpisodesCountProvider& _episodesCount;
    IWindowsService& _windows;
    ILastSeasonPanelClickedProvider& _lastClicked;
    ITutorialLobbyLauncher& _tutorials;

    ReactiveProperty<bool> _isAttractedWithHand;
    ReactiveProperty<bool> _isAttractedWithBadge;
    // Filled only by the Standard branch of the play click; the other two finish within the call.
    CompositeDisposable _flows;
};
}
