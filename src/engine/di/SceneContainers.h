#pragma once

#include "engine/di/Container.h"

#include <map>

namespace Vasker::Engine
{
/// Fills a container with bindings.
using Installer = std::function<void(Container&)>;

/// What an application is made of.
struct Composition
{
    /// The tree that stands in the persistent scene for the project container, with its InstallerComponents. Optional.
    Ref<Node> ProjectContext;

    Installer Project;

    /// By the scene's name. A scene that is not listed gets a container with no bindings of its own.
    std::map<std::string, Installer> Scenes;
};

/// Gives the persistent scene the project container, installs and initialises that, and from then on gives each scene
/// that opens a child of it. All of them end with their scenes.
///
/// A container is filled by its installer here, and then by the InstallerComponents of its nodes in hierarchy order.
Container& Compose(SceneManager& scenes, Composition composition);

/// The registry of the scenes' containers, bound in the project container. A scene is listed before its installer
/// runs. Ask each time: a scene's container goes with its scene.
class SceneContainers
{
public:
    explicit SceneContainers(SceneManager& scenes) : _scenes{scenes} {}

    /// The project container stands in for a scene that has none, as the one before the first is opened.
    static Container& Of(const Scene& scene);

    /// The container of the scene that a live component is in.
    static Container& Of(const Component& component);

    Container& Active() const;
    Container& Project() const;

private:
    SceneManager& _scenes;
};
}
