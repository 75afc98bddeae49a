#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/di/Lifecycle.h"
#include "episode/ports/IDialogueGameSceneLauncher.h"
#include "episode/ports/Launchers.h"
#include "windows/gift/GiftPlayer.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Episode
{
/// Leads from the level-complete window through the gift to the next episode, or at a chapter's end to the lobby.
class IWindowRewardPlayer
{
public:
    virtual ~IWindowRewardPlayer() = default;

    /// The flow belongs to the game scene and goes on when the task is dropped, as it is with the window that asked.
    /// A call while it runs only waits for it. Without a bundle there is no gift.
    virtual Task<> Play(std::shared_ptr<const IRewardBundle> rewardBundle, SharedEpisodeSettings episodeSettings,
                        bool isChapterEnd, bool nextSeasonUnlocked, std::string nextSeasonID) = 0;
};

class WindowRewardPlayer final : public IWindowRewardPlayer, public IDisposable
{
public:
    WindowRewardPlayer(ITouchLocker& touchLocker, IWindowsService& windows, ILobbyLauncher& lobbyLauncher,
                       IGiftPlayer& giftPlayer, IEpisodeLauncher& episodeLauncher,
                       IDialogueGameSceneLauncher& dialogueLauncher);

    Task<> Play(std::shared_ptr<const IRewardBundle> rewardBundle, SharedEpisodeSettings episodeSettings,
                bool isChapterEnd, bool nextSeasonUnlocked, std::string nextSeasonID) override;
    void Dispose() override { _flow.Dispose(); }

private:
    Task<> Run(std::shared_ptr<const IRewardBundle> rewardBundle, SharedEpisodeSettings episodeSettings,
               bool isChapterEnd, bool nextSeasonUnlocked, std::string nextSeasonID);
    Task<> CloseWindow();
    Task<> EndChapter(SharedEpisodeSettings episodeSettings);

    ITouchLocker& _touchLocker;
    IWindowsService& _windows;
    ILobbyLauncher& _lobbyLauncher;
    IGiftPlayer& _giftPlayer;
    IEpisodeLauncher& _episodeLauncher;
    IDialogueGameSceneLauncher& _dialogueLauncher;

    CompletionSource<> _flowEnded;
    CompositeDisposable _flow;
};
}
