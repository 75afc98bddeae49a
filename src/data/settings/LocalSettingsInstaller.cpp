/*
 * Binds the provider of this device's switches to its interface, through which other code asks for
 * it.
 */
#include "data/settings/LocalSettingsInstaller.h"

#include "data/settings/LocalToggleSettingsProvider.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
void LocalSettingsInstaller::InstallBindings(Container& container)
{
    container.Bind<LocalToggleSettingsProvider, ILocalToggleSettingsProvider>();
}
}
