/*
 * Follows and steers a chat through the views that the player can find on the screen. It stores
 * nothing about the chat: each question searches the views again, so the answers stay current
 * while frames run. GoOn counts the phrases, taps and waits for the count to grow.
 */
#include "playtest/Listener.h"

#include "lobby/dialogues/chat/ChatPhraseView.h"
#include "lobby/dialogues/chat/DialogueChatRootView.h"

namespace Vasker::Playtest
{
using namespace Lobby;

namespace
{
/// For a bubble to pop up and be scrolled into sight.
constexpr Seconds Arrival{0.4};
}

bool Listener::IsChatOpen() const
{
    return static_cast<bool>(_player.Find<DialogueChatRootView>());
}

bool Listener::CanContinue() const
{
    // The open chat is tested first, because without it there is no view to take the button from.
    return IsChatOpen() && _player.Find<DialogueChatRootView>()->ButtonContinue->IsRunning();
}

std::vector<std::string> Listener::Phrases() const
{
    std::vector<std::string> phrases;
    for (const Ref<ChatPhraseView>& bubble : _player.FindAll<ChatPhraseView>())
        phrases.push_back(bubble->PhraseText->Text());
    return phrases;
}

void Listener::WaitForPhrase(std::size_t seen)
{
    // The second condition ends the wait after the last phrase, when the count no longer grows.
    _player.WaitFor("the next phrase", [this, seen] { return Phrases().size() > seen || CanContinue(); });
    _player.Wait(Arrival);
}

void Listener::GoOn()
{
    // Counted before the tap. A phrase that came during the tap would otherwise count as seen, and
    // the wait would be for the one after it.
    const std::size_t seen = Phrases().size();
    _player.Tap(_player.ScreenSize() * 0.5f);
    WaitForPhrase(seen);
}

void Listener::Close()
{
    _player.WaitFor("the chat", [this] { return IsChatOpen(); });
    const Ref<DialogueChatRootView> chat = _player.Find<DialogueChatRootView>();
    // The button is chosen once the chat is open: Continue if it is running by then, and Skip if
    // phrases are still to come.
    _player.Press(&(CanContinue() ? chat->ButtonContinue : chat->ButtonSkip)->HostObject());
    _player.WaitFor("the chat to close", [this] { return !IsChatOpen(); });
}
}
