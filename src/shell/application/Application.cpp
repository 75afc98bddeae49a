#include "shell/application/Application.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/catalogue/CatalogueReading.h"
#include "engine/device/Device.h"
#include "engine/di/EngineInstaller.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "shell/scenes/SceneLoader.h"

namespace Vasker::Shell
{
namespace
{
CatalogueOptions ContentOf(const IDevice& device, const Settings& settings, std::shared_ptr<CatalogueReading> content)
{
    const std::string dataFolder = device.DataFolderPath();
    return {.ContentFolder = content->ContentFolder(),
            .CacheFolder = dataFolder.empty() ? "" : dataFolder + "/cache",
            .RemoteUrl = settings.ContentUrl,
            .SkipsUnseenLevels = true,
            .Reading = content};
}
}

Application::Application(IDevice& device, const Settings& settings, std::uint32_t seed,
                         const std::string& contentFolder)
    : Application{device, settings, seed, std::make_shared<CatalogueReading>(contentFolder)}
{
}

Application::Application(IDevice& device, const Settings& settings, std::uint32_t seed,
                         std::shared_ptr<CatalogueReading> content)
    : _engine{device, {.Seed = seed, .Content = ContentOf(device, settings, std::move(content))}}
{
    const auto installProject = [&](Container& project) {
        InstallEngine(project, _engine);
        project.BindInstance<Settings>(std::make_shared<Settings>(settings));
        project.BindInstance<ApplicationInfo>(std::make_shared<ApplicationInfo>(settings.Product));
        project.BindInstance<NetworkHosts>(std::make_shared<NetworkHosts>(settings.Hosts));
    };
    Compose(_engine.Scenes(),
            {.ProjectContext = &_engine.Assets().RequiredPrefab("ProjectContext"), .Project = installProject});
    // The loader, which the bootstrap has put up by now, covers this scene until the lobby replaces it, so its title
    // picture would be read, unpacked and handed to GL for no one. It is loaded where it is seen: the developer's
    // panel.
    SceneTemplate start{SceneNames::Initial, std::make_unique<Node>()};
    _engine.Scenes().Open(start);
}
}
