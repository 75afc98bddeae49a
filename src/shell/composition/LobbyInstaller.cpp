/*
 * Fills the container of the lobby scene. The HUD is taken from the scene and the camera from a
 * declared field, and the tabs, seasons, characters and tutorials come from their own installers.
 */
#include "engine/di/Container.h"
#include "engine/di/InstallerComponent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "episode/camera/CamerasProvider.h"
#include "lobby/chapters/LobbySeasonsInstaller.h"
#include "lobby/map/LobbyCharactersInstaller.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "lobby/navigation/LobbySceneEntryPoint.h"
#include "lobby/navigation/LobbyTabsWithScreensInstaller.h"
#include "shell/Prelude.h"
#include "tutorials/launchers/TutorialInstallers.h"

namespace Vasker::Shell
{
namespace
{
/// The services of the lobby, which is built anew for each visit.
class LobbyInstaller final : public InstallerComponent
{
    // The text is the name under which the scene's data gives the camera, so it has to change
    // together with that data.
    void DeclareFields(FieldList& fields) override { fields.Add("mainCamera", _mainCamera); }

    void InstallBindings(Container& container) override
    {
        container.BindFromScene<LobbyHudFacade, ILobbyHudFacade>();
        container.Bind<LobbySceneEntryPoint, ILobbySceneEntryPoint>();
        LobbyTabsWithScreensInstaller::InstallBindings(container);
        LobbySeasonsInstaller::InstallBindings(container);
        LobbyCharactersInstaller::InstallBindings(container);
        TutorialInstallerLobby::InstallBindings(container);
        // Bound as a finished object, made from the camera that the field holds at this moment.
        // The field must therefore be filled before InstallBindings runs. The one camera serves
        // for both arguments.
        container.BindInstance<CamerasProvider, ICamerasProvider>(
            std::make_shared<CamerasProvider>(_mainCamera, _mainCamera));
    }

    Ref<Camera> _mainCamera;
};

const Registered<LobbyInstaller> Registration;
}
}
