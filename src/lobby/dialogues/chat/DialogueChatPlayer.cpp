/*
 * Plays dialogues as a scrolling chat. Play shows the root view and runs Converse, which adds a
 * bubble or reward picture for each phrase and then waits for the continue button. A skip has its
 * own token and ends the play normally, whereas _cutOff, fired by another play or by the root
 * view's destruction, cancels it. _entries holds the clean-up of what the chat has added, and
 * _isShown says whether the chat is still to be closed.
 */
#include "lobby/dialogues/chat/DialogueChatPlayer.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "lobby/dialogues/DialogueMessages.h"
#include "lobby/dialogues/chat/RewardPhrase.h"

#include <glm/geometric.hpp>

namespace Vasker::Lobby
{
namespace
{
constexpr int FramesBeforeFirstPhrase = 3;

/// In screen pixels. A pointer that goes further is scrolling the chat.
constexpr float TapRadius = 20;

// Only the points of press and release are compared. From (100, 100) to (112, 116) is a distance
// of 20 and counts as a tap; to (115, 120) it is 25, so the loop waits for another press.
Task<> WaitForTap(const Input& input, CancellationToken token)
{
    const Pointer& pointer = input.Primary();
    for (bool isTap = false; !isTap;)
    {
        co_await WaitUntil([&pointer] { return pointer.WentDown; }, token);
        const Vector2 pressed = pointer.Position;
        co_await WaitUntil([&pointer] { return pointer.WentUp; }, token);
        isTap = !pointer.IsCancelled && glm::distance(pressed, pointer.Position) <= TapRadius;
    }
    co_await NextFrame(token);
}
}

DialogueChatPlayer::DialogueChatPlayer(IAssetsProvider& assets, const IMainCameraOnAnySceneProvider& cameras,
                                       IMessageBrokerService& broker, const IChatPhraseBinder& binder,
                                       const ChatPhraseView::Factory& views,
                                       const ChatPhraseViewModel::Factory& viewModels, SceneManager& scenes,
                                       const Input& input, Random& random)
    : _assets{assets}, _cameras{cameras}, _broker{broker}, _binder{binder}, _views{views}, _viewModels{viewModels},
      _scenes{scenes}, _input{input}, _random{random}
{
}

Task<> DialogueChatPlayer::Play(std::vector<SharedDialogueData> dialogueDatas)
{
    // An earlier play is cancelled before the chat is shown for this one, as both use the same
    // root view and flag.
    _cutOff.Cancel();
    ShowChat();
    // The player outlives the scene, and the chat covers every button, so it has to close however the play ends.
    const ScopeExit close{[this] { HideChat(); }};

    // Made after ShowChat, because it needs a live root view to link to. A cut-off reaches the
    // caller as a cancellation, so the launchers do not record the dialogue.
    _cutOff = CancellationTokenSource::Linked({_rootView->Destroyed()});
    co_await Converse(std::move(dialogueDatas)).WithCancellation(_cutOff.Token());
}

void DialogueChatPlayer::ShowChat()
{
    if (!_rootView)
    {
        Node& source = GetPrefab<DialogueChatRootView>(_assets, "DialogueChatRootView")->HostObject();
        _rootView = _scenes.Active().Instantiate(source)->GetComponent<DialogueChatRootView>();
        if (const Ref<Camera> camera = _cameras.MainCameraExists())
            _rootView->CanvasRoot->SetWorldCamera(camera);
    }
    // WaitForContinue leaves the two buttons the other way round, so a reused view needs them set
    // again.
    _rootView->ButtonContinue->HostObject().SetActive(false);
    _rootView->ButtonSkip->HostObject().SetActive(true);
    _rootView->HostObject().SetActive(true);
    _isShown = true;
}

void DialogueChatPlayer::HideChat()
{
    // Continue, a skip and Play's scope exit may each call this for one play. The flag lets the
    // first call through, so MessageDialogueFinished goes out once.
    if (!std::exchange(_isShown, false))
        return;
    _entries.Clear();
    if (_rootView)
        _rootView->HostObject().SetActive(false);
    _broker.Publish(MessageDialogueFinished{});
}

Task<> DialogueChatPlayer::Converse(std::vector<SharedDialogueData> dialogues)
{
    CancellationTokenSource skip;
    const CancellationToken skipped = skip.Token();
    // Declared after skip, so it is disposed before the source that its handler refers to. The
    // chat is hidden before the token fires, so code resumed by the token finds it closed.
    const Subscription skipping = _rootView->ButtonSkip->Clicked().Subscribe([this, &skip] {
        AnnouncePhrase(true);
        HideChat();
        skip.Cancel();
    });
    // A skip ends it in that very frame, so that no tap gets in before a lesson that follows.
    co_await SuppressCancellation(DelayFrames(FramesBeforeFirstPhrase, skipped));

    for (const SharedDialogueData& dialogue : dialogues)
    {
        for (const SheetRow<PhraseData>& phrase : dialogue->Phrases())
        {
            // The waits for a tap swallow a cancellation, so the token has to be asked again
            // before the next phrase.
            if (skipped.IsCancellationRequested())
                co_return;
            // In a dialogue of three phrases, the first two wait for a tap and the third does not,
            // so the continue button can appear without one.
            co_await PlayPhrase(phrase, &phrase != &dialogue->Phrases().back(), skipped);
        }
    }
    if (!skipped.IsCancellationRequested())
        co_await WaitForContinue();
}

Task<> DialogueChatPlayer::WaitForContinue()
{
    _rootView->ScrollToNewest();
    _rootView->ButtonContinue->HostObject().SetActive(true);
    _rootView->ButtonSkip->HostObject().SetActive(false);

    const Subscription continuing = _rootView->ButtonContinue->Clicked().Subscribe([this] { HideChat(); });
    co_await WaitUntil([this] { return !_isShown; });
}

Task<> DialogueChatPlayer::PlayPhrase(SheetRow<PhraseData> phrase, bool waitsForTap, CancellationToken skipped)
{
    // A phrase shown as a picture waits for no tap. A skip during the picture yields false, hence
    // the second test, which keeps a bubble from following.
    if (co_await TryShowAsReward(phrase, skipped) || skipped.IsCancellationRequested())
        co_return;

    co_await ShowBubble(phrase, skipped);
    if (waitsForTap)
        co_await StopPhraseAtNextTap(skipped);
    else
        StopPhraseAtNextTap(skipped).AddTo(_rootView->Lifetime());
}

// False sends the phrase on to ShowBubble: when it has no reward sprite, and after a failure,
// which is logged and not passed on.
Task<bool> DialogueChatPlayer::TryShowAsReward(SheetRow<PhraseData> phrase, CancellationToken skipped)
{
    try
    {
        const Ref<Sprite> sprite = RewardPhrase::SpriteOf(*phrase, _assets);
        if (sprite && !_rootView->SpawnArea)
            Log::Error("DialogueRootView.SpawnArea is null.");
        if (!sprite || !_rootView->SpawnArea)
            co_return false;

        co_await ShowPicture(sprite, skipped);
        co_return true;
    }
    catch (const OperationCanceled&)
    {
        Log::Info("[CheckIfPhraseIsReward] Canceled.");
    }
    catch (const std::exception& failure)
    {
        Log::Error("[CheckIfPhraseIsReward] Exception: {}", failure.what());
    }
    co_return false;
}

Task<> DialogueChatPlayer::ShowPicture(Ref<Sprite> sprite, CancellationToken skipped)
{
    const Ref<Node> picture = RewardPhrase::CreatePicture(sprite, _rootView->SpawnArea->Transform());
    Subscription::OnDispose([picture] {
        if (picture)
            picture->Destroy();
    }).AddTo(_entries);

    co_await NextFrame(skipped);
    _rootView->ScrollToNewest();
    co_await RewardPhrase::PopUp(*picture).PlayAsync(skipped);
}

Task<> DialogueChatPlayer::ShowBubble(SheetRow<PhraseData> phrase, CancellationToken skipped)
{
    const std::shared_ptr<ChatPhraseViewModel> viewModel = _viewModels.Create(*phrase);
    const Ref<ChatPhraseView> view = _views.Create(_rootView->SpawnArea->Transform());
    _binder.Bind(*view, viewModel);
    // Hiding at the end of the chat returns the figure to the pool, through the binder's
    // subscription.
    Subscription::OnDispose([viewModel] { viewModel->Hide(); }).AddTo(_entries);

    // Has to come after Bind, which clears this scope. The scope also keeps the view-model alive
    // for the animation.
    viewModel->PlayAppear(skipped).AddTo(view->Disposable());
    AnnouncePhrase(false);
    if (!co_await SuppressCancellation(NextFrame(skipped)))
        _rootView->ScrollToNewest();
}

Task<> DialogueChatPlayer::StopPhraseAtNextTap(CancellationToken skipped)
{
    // A skip is swallowed, so the end of the phrase is announced either way.
    co_await SuppressCancellation(WaitForTap(_input, skipped));
    AnnouncePhrase(true);
}

void DialogueChatPlayer::AnnouncePhrase(bool isStopped)
{
    _broker.Publish(MessagePhrase{isStopped, _random});
}
}
