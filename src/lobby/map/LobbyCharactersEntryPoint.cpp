/*
 * Prepares the characters found under the home screen's root: each is turned towards the middle
 * and given a tap handler that publishes its id and view. The phrases player, which gets its
 * bubble parent here, answers those messages.
 */
#include "lobby/map/LobbyCharactersEntryPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "episode/items/TapsHandler.h"
#include "lobby/map/LobbyCharactersPhrasesPlayer.h"

namespace Vasker::Lobby
{
namespace
{
// Mirrors a figure whose x is above 0 by negating its x scale: a scale of (2, 2, 1) becomes (-2,
// 2, 1). The test for a positive scale keeps a second call from turning it back.
void FaceTheMiddle(Node& figure)
{
    if (figure.Position().x > 0 && figure.LocalScale().x > 0)
        figure.SetLocalScale(figure.LocalScale() * Vector3{-1, 1, 1});
}
}

void LobbyCharactersEntryPoint::Initialize(const ILobbyHomeScreenView& lobbyHomeScreenView)
{
    for (const auto& character : lobbyHomeScreenView.Root().HostObject().GetComponentsInChildren<Character2DView>())
    {
        FaceTheMiddle(character->Transform());
        AnnounceTapsOn(character);
    }
    _phrasesPlayer.SetBubblesSpawnParent(lobbyHomeScreenView.SeasonsPanels());
}

void LobbyCharactersEntryPoint::AnnounceTapsOn(const Ref<Character2DView>& character)
{
    // The id is read at the tap, not when subscribing, so a later change to it is picked up.
    const auto announce = [this, character] {
        _broker.Publish(
            MessageLobbyMapCharacterClicked{.CharacterID = character->CharacterData.CharacterID, .View = character});
    };
    character->HostObject().GetOrAddComponent<SpriteRenderer>();
    character->HostObject().GetOrAddComponent<TapsHandler>()->Clicked().Subscribe(announce).AddTo(_taps);
}
}
