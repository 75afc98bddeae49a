/*
 * Runs the way out of the level-complete window: close it, play the gift, then launch the season
 * again or, at a chapter's end, play the dialogue and enter the lobby. Play starts one such flow
 * at a time and gives its callers a task that ends with it. The flow is held in _flow, not by the
 * caller, so disposing of that is what stops it.
 */
#include "episode/finish/WindowRewardPlayer.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Episode
{
WindowRewardPlayer::WindowRewardPlayer(ITouchLocker& touchLocker, IWindowsService& windows,
                                       ILobbyLauncher& lobbyLauncher, IGiftPlayer& giftPlayer,
                                       IEpisodeLauncher& episodeLauncher, IDialogueGameSceneLauncher& dialogueLauncher)
    : _touchLocker{touchLocker}, _windows{windows}, _lobbyLauncher{lobbyLauncher}, _giftPlayer{giftPlayer},
      _episodeLauncher{episodeLauncher}, _dialogueLauncher{dialogueLauncher}
{
}

Task<> WindowRewardPlayer::Play(std::shared_ptr<const IRewardBundle> rewardBundle,
                                SharedEpisodeSettings episodeSettings, bool isChapterEnd, bool nextSeasonUnlocked,
                                std::string nextSeasonID)
{
    if (!_flow.HasRunning())
    {
        // A fresh source, set before Run copies it. The old one is already completed and would let
        // the new caller through at once.
        _flowEnded = {};
        Run(rewardBundle, episodeSettings, isChapterEnd, nextSeasonUnlocked, nextSeasonID).AddTo(_flow);
    }
    return _flowEnded.Wait();
}

Task<> WindowRewardPlayer::Run(std::shared_ptr<const IRewardBundle> rewardBundle, SharedEpisodeSettings episodeSettings,
                               bool isChapterEnd, bool nextSeasonUnlocked, std::string nextSeasonID)
{
    // Fires however the flow ends, by exception too, so no caller is left waiting. The copy shares
    // its state with the member but does not need this object.
    const ScopeExit announce{[ended = _flowEnded] { ended.TrySetResult(); }};
    co_await CloseWindow();
    co_await _giftPlayer.Play(rewardBundle, isChapterEnd, nextSeasonUnlocked, nextSeasonID);
    if (isChapterEnd)
        co_await EndChapter(episodeSettings);
    else
        _episodeLauncher.LaunchSeasonInSameScene(episodeSettings->GameModeType(), episodeSettings->SeasonID());
}

Task<> WindowRewardPlayer::CloseWindow()
{
    _touchLocker.Lock();
    const ScopeExit unlock{[this] { _touchLocker.Unlock(); }};

    // In either of these cases the service would ignore the request, and never call back.
    while (_windows.IsWindowOpening())
        co_await NextFrame();
    if (!_windows.TopmostWindow())
        co_return;

    // The callback's copy completes the same source, even if the callback comes before the wait.
    const CompletionSource closed;
    _windows.CloseTopmostWindow([closed] { closed.TrySetResult(); });
    co_await closed.Wait();
}

Task<> WindowRewardPlayer::EndChapter(SharedEpisodeSettings episodeSettings)
{
    // Cancellation passes through, so a stopped flow does not enter the lobby; another failure is
    // logged and does.
    try
    {
        co_await _dialogueLauncher.TryPlayChapterFinishDialogue(episodeSettings);
    }
    catch (const OperationCanceled&)
    {
        throw;
    }
    catch (...)
    {
        // There is nothing left to do in this scene, so the way out comes all the same.
        Log::Exception(std::current_exception());
    }
    _lobbyLauncher.EnterLobby();
}
}
