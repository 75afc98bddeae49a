/*
 * Plays the dialogue that is due at an episode's start, a chapter's finish or in the lobby, then
 * records its ID and asks for a save. The launchers pick the dialogue and the progress field;
 * PlayAndRecord does the rest.
 */
#include "lobby/dialogues/DialogueLaunchers.h"

namespace Vasker::Lobby
{
DialogueLauncherBase::DialogueLauncherBase(IDialoguePlayer& player, IUserDataProvider<DialoguesPlayedUserModel>& played,
                                           ISaveTriggerProvider& saves)
    : _player{player}, _played{played}, _saves{saves}
{
}

// Takes its arguments by value because it suspends while the dialogue plays: the callers return
// the task at once, and the references they hold may be gone when it resumes.
Task<> DialogueLauncherBase::PlayAndRecord(SharedDialogueData dialogue, std::string seasonID, Moment moment)
{
    if (!dialogue)
        co_return;
    co_await _player.Play(dialogue);
    // Overwrites the previous ID, so a chapter keeps one ID for each kind of moment.
    _played.Data()->GetDialoguesProgressFor(seasonID).*moment = dialogue->Id();
    _saves.RequestSave();
}

Task<> DialogueGameSceneLauncher::InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken)
{
    const IEpisodeSettings& episode = *episodeModel->EpisodeSettings();
    return PlayAndRecord(_due.TryGetNotShownEpisodeStartDialogueData(episode), episode.SeasonID(),
                         &SeasonDialoguesProgress::ShownEpisodeStartDialogueID);
}

Task<> DialogueGameSceneLauncher::TryPlayChapterFinishDialogue(SharedEpisodeSettings episodeSettings)
{
    return PlayAndRecord(_due.TryGetNotShownSeasonFinishDialogueData(*episodeSettings), episodeSettings->SeasonID(),
                         &SeasonDialoguesProgress::ShownSeasonFinishDialogueID);
}

Task<> DialogueLobbySceneLauncher::TryPlay()
{
    // The chapter is read even when no dialogue is due, so latest must not be null.
    const auto [dialogue, latest] = _due.TryGetNotShownLobbyStartDialogueData();
    return PlayAndRecord(dialogue, latest->SeasonID(), &SeasonDialoguesProgress::ShownSeasonStartDialogueID);
}
}
