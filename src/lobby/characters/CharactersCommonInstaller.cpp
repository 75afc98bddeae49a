/*
 * Binds the character services to their interfaces, so that windows and loaders can ask for them
 * without knowing the classes.
 */
#include "lobby/characters/CharactersCommonInstaller.h"

#include "lobby/characters/Character2DViewFactory.h"
#include "lobby/characters/Character2DViewsPoolManager.h"
#include "lobby/characters/CharacterAssetLoaders.h"

namespace Vasker::Lobby
{
void CharactersCommonInstaller::InstallBindings(Container& container)
{
    container.Bind<Character2DViewsPoolManager, ICharacter2DViewsPoolManager>();
    container.Bind<AllSeasonsCharactersPreloader, ILobbyFeatureAssetLoader>();
    container.Bind<Character2DViewFactory>().Eager();
    // Transient, because each loader is the holder of its own assets: with a shared one,
    // ReleaseAll would drop every user's.
    container.Bind<Characters2DAssetsLoaderTransient, ICharacters2DAssetsLoaderTransient>().Transient();
}
}
