/*
 * Binds the factory to its interface, so that users needn't know the class.
 */
#include "lobby/diary/DiaryInstaller.h"

#include "lobby/diary/DiaryContentFactory.h"

namespace Vasker::Lobby
{
void DiaryInstaller::InstallBindings(Container& container)
{
    container.Bind<DiaryContentFactory, IDiaryContentFactory>();
}
}
