/*
 * Builds the project container in the persistent scene and a child of it for each scene composed
 * later. Both go through Install, whose order matters: the installer, the placed
 * InstallerComponents, the eager services, then injection of the components listed beforehand.
 * SceneContainers finds a container again through its scene's services.
 */
#include "engine/di/SceneContainers.h"

#include "engine/di/InstallerComponent.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
Container& AddContainer(Scene& scene, Container* parent)
{
    auto container = std::make_unique<Container>(&scene, parent);
    // The reference stays valid after the move, since only ownership passes to the scene.
    Container& added = *container;
    scene.SetServices(std::move(container));
    return added;
}

/// `own` was listed beforehand: nodes that services bring into the scene are injected by whoever instantiates them.
void Install(Container& container, const std::vector<Ref<Component>>& own, const Installer& installer)
{
    if (installer)
        installer(container);
    for (const Ref<Component>& component : own)
    {
        if (const auto placed = component.As<InstallerComponent>())
            placed->InstallBindings(container);
    }
    container.CreateEagerServices();

    for (const Ref<Component>& component : own)
    {
        // Installers and eager services have run since the list was made and may have destroyed a
        // component, which leaves its Ref empty.
        if (component)
            container.Inject(*component);
    }
}

void ComposeScene(Scene& scene, Container& project, const std::map<std::string, Installer>& installers)
{
    std::vector<Ref<Component>> own;
    for (const auto& root : scene.Roots())
        std::ranges::move(root->GetComponentsInChildren<Component>(Inactive::Include), std::back_inserter(own));

    const auto found = installers.find(scene.Name());
    // An unlisted scene passes an empty Installer, which Install skips.
    Install(AddContainer(scene, &project), own, found != installers.end() ? found->second : Installer{});
}
}

Container& Compose(SceneManager& scenes, Composition composition)
{
    if (scenes.Persistent().Services())
        throw ContainerError{"The scenes are composed already"};

    Container& project = AddContainer(scenes.Persistent(), nullptr);
    project.BindInstance<SceneContainers>(std::make_shared<SceneContainers>(scenes));
    // The composer outlives this call, so it owns the scene installers and refers to the project
    // container, which the persistent scene owns.
    scenes.SetComposer([&project, installers = std::move(composition.Scenes)](Scene& scene) {
        ComposeScene(scene, project, installers);
    });
    if (composition.ProjectContext)
    {
        scenes.Persistent().Instantiate(*composition.ProjectContext, [&](Node& context) {
            Install(project, context.GetComponentsInChildren<Component>(Inactive::Include), composition.Project);
        });
    }
    else
        Install(project, {}, composition.Project);
    // Ends the project's binding, so it must follow the whole of Install.
    project.Initialize();
    return project;
}

Container& SceneContainers::Of(const Scene& scene)
{
    // When neither scene has services the pointer is null, and the cast below gives null for that
    // as well as for services of another type.
    ISceneServices* services = scene.Services() ? scene.Services() : scene.Manager().Persistent().Services();
    auto* container = dynamic_cast<Container*>(services);
    if (!container)
        throw ContainerError{"The scene \"" + scene.Name() + "\" has no container"};
    return *container;
}

Container& SceneContainers::Of(const Component& component)
{
    const Node& node = component.HostObject();
    if (!node.OwningScene())
        throw ContainerError{"\"" + node.Name() + "\" is not in a scene"};
    return Of(*node.OwningScene());
}

Container& SceneContainers::Active() const
{
    return Of(_scenes.Active());
}

Container& SceneContainers::Project() const
{
    return Of(_scenes.Persistent());
}
}
