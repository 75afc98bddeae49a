#include "lobby/characters/CharactersCommonInstaller.h"

#include "lobby/characters/Character2DViewFactory.h"
#include "lobby/characters/Character2DViewsPoolManager.h"

namespace Vasker::Lobby
{
void CharactersCommonInstaller::InstallBindings(Container& container)
{
    container.Bind<Character2DViewsPoolManager, ICharacter2DViewsPoolManager>();
    container.Bind<Character2DViewFactory>().Eager();
}
}
