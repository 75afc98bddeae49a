#pragma once

#include "core/messages/MessageReceiver.h"
#include "lobby/characters/Character2DView.h"
#include "lobby/map/BubbleViewPool.h"
#include "lobby/map/CharacterInteractionPhraseDataProvider.h"
#include "lobby/navigation/LobbyHudFacade.h"

namespace Vasker::Lobby
{
struct MessageLobbyMapCharacterClicked final : IMessage
{
    std::string CharacterID;
    Ref<Character2DView> View;
};

class ILobbyCharactersPhrasesPlayer
{
public:
    virtual ~ILobbyCharactersPhrasesPlayer() = default;

    /// Bubbles become its siblings, so they scroll with it and are drawn in front of it.
    virtual void SetBubblesSpawnParent(RectTransform& rectangle) = 0;
};

/// Has a tapped character say something for a few seconds. Only one speaks at a time.
class LobbyCharactersPhrasesPlayer final : public MessageReceiver<MessageLobbyMapCharacterClicked>,
                                           public ILobbyCharactersPhrasesPlayer
{
public:
    LobbyCharactersPhrasesPlayer(IMessageBrokerService& broker, ICharacterInteractionPhraseDataProvider& phrases,
                                 BubbleViewPool& pool, const ILobbyHudFacade& hud);

    void SetBubblesSpawnParent(RectTransform& rectangle) override { _bubblesSpawnParent = &rectangle; }
    void Dispose() override;

private:
    void OnReceive(const MessageLobbyMapCharacterClicked& message) override;
    void ShowBubble(const Node& speaker, std::string_view text);
    void HideBubble();

    ICharacterInteractionPhraseDataProvider& _phrases;
    BubbleViewPool& _pool;
    const ILobbyHudFacade& _hud;

    Ref<RectTransform> _bubblesSpawnParent;
    Ref<BubbleView> _bubble;
    Subscription _timer;
};
}
