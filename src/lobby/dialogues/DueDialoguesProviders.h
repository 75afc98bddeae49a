#pragma once

#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "lobby/dialogues/DialogueDataProvider.h"

// A dialogue is due unless it is the last of its kind that was shown in its chapter. The preloads and the launchers
// both ask here, so what has been loaded is what plays.
namespace Vasker::Lobby
{
/// Null when nothing is due.
class IEpisodeDialoguesProvider
{
public:
    virtual ~IEpisodeDialoguesProvider() = default;

    virtual SharedDialogueData TryGetNotShownEpisodeStartDialogueData(
        const IEpisodeSettings& episodeSettings) const = 0;

    /// Only for the last narrative episode of a chapter.
    virtual SharedDialogueData TryGetNotShownSeasonFinishDialogueData(
        const IEpisodeSettings& episodeSettings) const = 0;
};

class EpisodeDialoguesProvider final : public IEpisodeDialoguesProvider
{
public:
    EpisodeDialoguesProvider(const IDialogueDataProvider& dialogues,
                             IUserDataProvider<DialoguesPlayedUserModel>& played,
                             const IEpisodesCountProvider& episodes);

    SharedDialogueData TryGetNotShownEpisodeStartDialogueData(const IEpisodeSettings& episodeSettings) const override;
    SharedDialogueData TryGetNotShownSeasonFinishDialogueData(const IEpisodeSettings& episodeSettings) const override;

private:
    const IDialogueDataProvider& _dialogues;
    IUserDataProvider<DialoguesPlayedUserModel>& _played;
    const IEpisodesCountProvider& _episodes;
};

class ILobbyStartDialogueProvider
{
public:
    struct Result
    {
        /// Null when nothing is due.
        SharedDialogueData DialogueData;
        std::shared_ptr<const ISeasonUserModel> LatestSeasonUserModel;
    };

    virtual ~ILobbyStartDialogueProvider() = default;

    /// The opening of the chapter that was unlocked last, until an episode of it is done.
    virtual Result TryGetNotShownLobbyStartDialogueData() const = 0;
};

class LobbyStartDialogueProvider final : public ILobbyStartDialogueProvider
{
public:
    LobbyStartDialogueProvider(const IDialogueDataProvider& dialogues,
                               IUserDataProvider<DialoguesPlayedUserModel>& played,
                               IUserDataProvider<GameProgressUserModel>& progress);

    Result TryGetNotShownLobbyStartDialogueData() const override;

private:
    const IDialogueDataProvider& _dialogues;
    IUserDataProvider<DialoguesPlayedUserModel>& _played;
    IUserDataProvider<GameProgressUserModel>& _progress;
};
}
