/*
 * Turns one chapter's model into the text of its lobby panel and decides what the play button
 * starts. GetState is worked out afresh from the user model on each call, and
 * HandlePlayButtonClick branches on it: a locked chapter opens a window, a story under way
 * launches at once, and a finished one gives a tutorial the first chance. Both launching paths end
 * in Launch, so they ask for the same mode and season.
 */
#include "lobby/chapters/SeasonLobbyPanelViewModel.h"

#include "lobby/chapters/WindowChapterLocked.h"

#include <fmt/format.h>

namespace Vasker::Lobby
{
std::shared_ptr<SeasonLobbyPanelViewModel> SeasonLobbyPanelViewModel::Factory::Create(
    std::shared_ptr<ISeasonModel> model) const
{
    return _container.Create<SeasonLobbyPanelViewModel>(std::move(model));
}

SeasonLobbyPanelViewModel::SeasonLobbyPanelViewModel(IEpisodeLauncher& launcher, std::shared_ptr<ISeasonModel> model,
                                                     const IEpisodesCountProvider& episodesCount,
                                                     IWindowsService& windows,
                                                     ILastSeasonPanelClickedProvider& lastClicked,
                                                     ITutorialLobbyLauncher& tutorials)
    : _launcher{launcher}, _model{std::move(model)}, _episodesCount{episodesCount}, _windows{windows},
      _lastClicked{lastClicked}, _tutorials{tutorials}
{
}

SeasonLobbyPanelViewModel::State SeasonLobbyPanelViewModel::GetState() const
{
    const auto progress = _model->UserModel();
    if (!progress)
        return State::Locked;
    // Equality still counts as Narrative: with 20 narrative episodes, number 20 gives Narrative
    // and number 21 gives Standard.
    return progress->EpisodeNumber() > NarrativeCount() ? State::Standard : State::Narrative;
}

std::string SeasonLobbyPanelViewModel::ChapterText() const
{
    // The index counts from zero, so index 0 reads "Chapter 1".
    return fmt::format("Chapter {}", _model->SeasonData()->Index() + 1);
}

std::string SeasonLobbyPanelViewModel::EpisodesProgressText() const
{
    const auto progress = _model->UserModel();
    return progress ? fmt::format("{}/{}", progress->EpisodeNumber(), NarrativeCount()) : "";
}

void SeasonLobbyPanelViewModel::HandlePlayButtonClick()
{
    // Recorded before the branch, so a click on a locked chapter counts as well.
    _lastClicked.SetLastClickedSeason(_model->SeasonData());
    switch (GetState())
    {
    case State::Narrative:
        return Launch();
    case State::Locked:
        return _windows.OpenInCurrentLayer<WindowChapterLocked>({_model->SeasonData()});
    case State::Standard:
        // This branch can wait on the tutorial, so its task goes into _flows, where Dispose can
        // reach it.
        return ShowTutorOrLaunchStandard().AddTo(_flows);
    }
}

int SeasonLobbyPanelViewModel::NarrativeCount() const
{
    return _episodesCount.GetNarrativeEpisodesCount(_model->SeasonData()->ID());
}

void SeasonLobbyPanelViewModel::Launch()
{
    _launcher.LaunchSeason(GameModeType::Classic, _model->SeasonData()->ID());
}

Task<> SeasonLobbyPanelViewModel::ShowTutorOrLaunchStandard()
{
    // True means that a tutorial has taken the click, and then no episode is launched from here.
    if (!co_await _tutorials.TryLaunch(TutorialType::StandardEpisodeLaunch))
        Launch();
}
}
