/*
 * Binds the developer marker, the settings that read it and the factory of the debug panel.
 */
#include "shell/devmode/DevModeInstaller.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/di/Container.h"
#include "shell/devmode/DebugSettingsPresenter.h"

namespace Vasker::Shell
{
void DevModeInstaller::InstallBindings(Container& container)
{
    container.Bind<DevModeMarkerSOProvider>();
    // One class stands behind both interfaces, the reading and the writing one.
    container.Bind<DevModeModeSettingsProvider, IDevModeSettings, IDevModeSettingsApplier>();
    container.Bind<DebugSettingsPresenterFactory>();
}
}
