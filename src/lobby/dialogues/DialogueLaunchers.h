/*
 * Connects the moments at which a dialogue may play with the player that shows it. Both launchers
 * inherit the play and record step from one base, and add a provider that says what is due. One
 * serves the episode scene, at the start of an episode and at the end of a chapter, the other the
 * lobby.
 */
#pragma once

#include "data/saving/ISaveTriggerProvider.h"
#include "episode/ports/IDialogueGameSceneLauncher.h"
#include "episode/start/IEpisodeStartFeatureLauncher.h"
#include "lobby/dialogues/DueDialoguesProviders.h"
#include "lobby/dialogues/IDialoguePlayer.h"

namespace Vasker::Lobby
{
/// Records a dialogue only once it has been read or skipped, so one that is cut off comes again.
class DialogueLauncherBase
{
protected:
    using Moment = std::optional<std::string> SeasonDialoguesProgress::*;

    // The references are used again after a play has suspended, so the player, the user data and
    // the save trigger, like the launcher itself, must outlive a running play.
    DialogueLauncherBase(IDialoguePlayer& player, IUserDataProvider<DialoguesPlayedUserModel>& played,
                         ISaveTriggerProvider& saves);

    /// Does nothing without a dialogue.
    Task<> PlayAndRecord(SharedDialogueData dialogue, std::string seasonID, Moment moment);

private:
    IDialoguePlayer& _player;
    IUserDataProvider<DialoguesPlayedUserModel>& _played;
    ISaveTriggerProvider& _saves;
};

// Inherits the base privately, so callers can start a dialogue only through the two interfaces.
class DialogueGameSceneLauncher final : public IDialogueGameSceneLauncher,
                                        public IEpisodeStartFeatureLauncher,
                                        private DialogueLauncherBase
{
public:
    DialogueGameSceneLauncher(IDialoguePlayer& player, IUserDataProvider<DialoguesPlayedUserModel>& played,
                              ISaveTriggerProvider& saves, const IEpisodeDialoguesProvider& due)
        : DialogueLauncherBase{player, played, saves}, _due{due}
    {
    }

    int Order() const override { return 0; }
    Task<> InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken token) override;
    Task<> TryPlayChapterFinishDialogue(SharedEpisodeSettings episodeSettings) override;

private:
    const IEpisodeDialoguesProvider& _due;
};

class IDialogueLobbySceneLauncher
{
public:
    virtual ~IDialogueLobbySceneLauncher() = default;

    /// Completes when the dialogue that is due has closed; at once if there is none.
    virtual Task<> TryPlay() = 0;
};

class DialogueLobbySceneLauncher final : public IDialogueLobbySceneLauncher, private DialogueLauncherBase
{
public:
    DialogueLobbySceneLauncher(IDialoguePlayer& player, IUserDataProvider<DialoguesPlayedUserModel>& played,
                               ISaveTriggerProvider& saves, const ILobbyStartDialogueProvider& due)
        : DialogueLauncherBase{player, played, saves}, _due{due}
    {
    }

    Task<> TryPlay() override;

private:
    // Also supplies the chapter under which the dialogue is recorded.
    const ILobbyStartDialogueProvider& _due;
};
}
