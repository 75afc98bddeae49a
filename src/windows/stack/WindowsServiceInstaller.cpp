/*
 * Binds the services of the window system in the dependency container, most of them under an
 * interface, so that their users need not name the class. The rules data is bound as a ready
 * object, taken from the component's own field. A constant at the end registers the component
 * type.
 */
#include "engine/di/InstallerComponent.h"
#include "engine/scene/TypeRegistry.h"
#include "windows/modal/ModalWindowOpener.h"
#include "windows/preloading/WindowsLoaders.h"
#include "windows/stack/EscapeButtonListener.h"
#include "windows/stack/WindowsService.h"

namespace Vasker::Windows
{
namespace
{
/// Stands in the project context.
class WindowsServiceInstaller final : public InstallerComponent
{
    void DeclareFields(FieldList& fields) override { fields.Add("windowsRulesStaticData", _windowsRulesStaticData); }

    void InstallBindings(Container& container) override
    {
        container.Bind<WindowsAddressesProvider, IWindowsAddressesProvider>();
        container.Bind<LobbyWindowsLoader, ILobbyWindowsLoader>();
        container.Bind<GameWindowsLoader, IGameWindowsLoader>();
        container.Bind<UIRootFactory, IUIRootFactory>();
        container.Bind<TouchLockerCanvas, ITouchLocker>();
        container.Bind<WindowsService, IWindowsService>();
        container.Bind<WaitingScreenService, IWaitingScreenService>();
        // Bound without an interface, so it goes by its own class.
        container.Bind<EscapeButtonListener>();
        container.Bind<ModalWindowOpener, IModalWindowOpener>();
        container.Bind<CurrentSceneContainerProvider, ICurrentSceneContainerProvider>();
        // Takes what the field holds at this moment, so the field has to be filled before the
        // bindings are installed.
        container.BindInstance<WindowsRulesStaticData>(_windowsRulesStaticData);
    }

    Ref<WindowsRulesStaticData> _windowsRulesStaticData;
};

const Registered<WindowsServiceInstaller> Registration;
}
}
