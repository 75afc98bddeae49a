/*
 * Binds the classes that let the map's characters answer taps, from the tap setup to the bubble
 * pool.
 */
#include "lobby/map/LobbyCharactersInstaller.h"

#include "lobby/map/LobbyCharactersEntryPoint.h"
#include "lobby/map/LobbyCharactersPhrasesPlayer.h"

namespace Vasker::Lobby
{
void LobbyCharactersInstaller::InstallBindings(Container& container)
{
    container.Bind<LobbyCharactersEntryPoint, ILobbyCharactersEntryPoint>();
    container.Bind<CharacterInteractionPhraseDataProvider, ICharacterInteractionPhraseDataProvider>();
    // Eager, because it works by receiving messages and has to exist before the first tap.
    container.Bind<LobbyCharactersPhrasesPlayer, ILobbyCharactersPhrasesPlayer>().Eager();
    container.Bind<BubbleViewPool>();
    container.Bind<BubbleViewFactory>();
}
}
