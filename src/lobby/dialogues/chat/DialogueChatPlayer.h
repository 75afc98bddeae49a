#pragma once

#include "core/messages/MessageBroker.h"
#include "engine/base/Random.h"
#include "engine/di/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "episode/camera/MainCameraOnAnySceneProvider.h"
#include "lobby/dialogues/IDialoguePlayer.h"
#include "lobby/dialogues/chat/ChatPhraseBinder.h"
#include "lobby/dialogues/chat/DialogueChatRootView.h"

namespace Vasker::Lobby
{
/// Shows dialogues as a chat over the active scene: a bubble for each tap, and Continue after the last.
class DialogueChatPlayer final : public IDialoguePlayer, public IDisposable
{
public:
    DialogueChatPlayer(IAssetsProvider& assets, const IMainCameraOnAnySceneProvider& cameras,
                       IMessageBrokerService& broker, const IChatPhraseBinder& binder,
                       const ChatPhraseView::Factory& views, const ChatPhraseViewModel::Factory& viewModels,
                       SceneManager& scenes, const Input& input, Random& random);

    using IDialoguePlayer::Play;
    Task<> Play(std::vector<SharedDialogueData> dialogueDatas) override;
    void Dispose() override { _cutOff.Cancel(); }

private:
    void ShowChat();
    void HideChat();

    Task<> Converse(std::vector<SharedDialogueData> dialogues);
    Task<> WaitForContinue();

    /// Ends quietly once `skipped` is cancelled.
    Task<> PlayPhrase(SheetRow<PhraseData> phrase, bool waitsForTap, CancellationToken skipped);

    /// False for an ordinary phrase, and whenever the picture can't be shown.
    Task<bool> TryShowAsReward(SheetRow<PhraseData> phrase, CancellationToken skipped);
    Task<> ShowPicture(Ref<Sprite> sprite, CancellationToken skipped);
    Task<> ShowBubble(SheetRow<PhraseData> phrase, CancellationToken skipped);
    Task<> StopPhraseAtNextTap(CancellationToken skipped);

    void AnnouncePhrase(bool isStopped);

    IAssetsProvider& _assets;
    const IMainCameraOnAnySceneProvider& _cameras;
    IMessageBrokerService& _broker;
    const IChatPhraseBinder& _binder;
    const ChatPhraseView::Factory& _views;
    const ChatPhraseViewModel::Factory& _viewModels;
    SceneManager& _scenes;
    const Input& _input;
    Random& _random;

    Ref<DialogueChatRootView> _rootView;
    bool _isShown = false;

    /// Takes the bubbles and pictures of the running play off the screen when it is cleared.
    CompositeDisposable _entries;

    /// Ends the running play unread.
    CancellationTokenSource _cutOff;
};
}
