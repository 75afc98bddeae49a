/*
 * Binds the gift window's asset provider and its player to their interfaces, so that users depend
 * on the interfaces alone.
 */
#include "windows/gift/GiftInstaller.h"

#include "windows/gift/GiftAssetProvider.h"
#include "windows/gift/GiftPlayer.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
void GiftInstaller::InstallBindings(Container& container)
{
    container.Bind<GiftAssetProvider, IGiftAssetProvider>();
    container.Bind<GiftPlayer, IGiftPlayer>();
}
}
