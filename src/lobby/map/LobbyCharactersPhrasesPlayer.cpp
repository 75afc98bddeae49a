/*
 * Answers a tap on a character with a speech bubble: it fetches a random phrase, returns the old
 * bubble to the pool, then rents one and starts a timer that hides it. The bubble on show is held
 * in _bubble, so OnReceive must hide it before ShowBubble overwrites that reference.
 */
#include "lobby/map/LobbyCharactersPhrasesPlayer.h"

#include "engine/async/Timers.h"
#include "engine/render/BoxCollider2D.h"

namespace Vasker::Lobby
{
namespace
{
constexpr Seconds BubbleLifetime = 5s;
}

LobbyCharactersPhrasesPlayer::LobbyCharactersPhrasesPlayer(IMessageBrokerService& broker,
                                                           ICharacterInteractionPhraseDataProvider& phrases,
                                                           BubbleViewPool& pool, const ILobbyHudFacade& hud)
    : MessageReceiver{broker}, _phrases{phrases}, _pool{pool}, _hud{hud}
{
}

void LobbyCharactersPhrasesPlayer::Dispose()
{
    // Stopped here because its callback captures this.
    _timer.Dispose();
    MessageReceiver::Dispose();
}

void LobbyCharactersPhrasesPlayer::OnReceive(const MessageLobbyMapCharacterClicked& message)
{
    const auto phrase = _phrases.GetRandomCharacterPhrase(message.CharacterID);
    // Runs even if no phrase was found, so a tap on a silent character still clears the previous
    // bubble.
    HideBubble();
    if (message.View && phrase)
        ShowBubble(message.View->HostObject(), phrase->Text());
}

void LobbyCharactersPhrasesPlayer::ShowBubble(const Node& speaker, std::string_view text)
{
    // The speaker must have a BoxCollider2D, whose bounds give the corner to point at.
    const Rect figure = speaker.GetComponent<BoxCollider2D>()->Bounds();
    const bool isMirrored = speaker.WorldScale().x < 0;

    _bubble = _pool.Rent();
    _bubble->Text().SetText(text);
    _bubble->Transform().SetParent(_bubblesSpawnParent->Transform().Parent(), Keep::LocalPlacement);
    _bubble->Transform().SetLocalScale(1);
    // A mirrored figure is pointed at on its left: with bounds from x 2 to 4 and a top of 5, the
    // point is (2, 5) instead of (4, 5).
    _bubble->PointAt({isMirrored ? figure.Min.x : figure.Max.x, figure.Max.y},
                     isMirrored ? BubbleView::Side::Left : BubbleView::Side::Right, _hud.SafeArea());
    _timer = After(BubbleLifetime, [this] { HideBubble(); });
}

void LobbyCharactersPhrasesPlayer::HideBubble()
{
    _timer.Dispose();
    // The exchange empties _bubble, so a repeated call passes null and no bubble is returned
    // twice.
    _pool.Return(std::exchange(_bubble, nullptr));
}
}
