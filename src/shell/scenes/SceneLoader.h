#pragma once

#include "engine/async/Task.h"
#include "engine/base/Seconds.h"
#include "shell/Prelude.h"

namespace Vasker::Engine
{
class Catalogue;
class SceneManager;
}

namespace Vasker::Shell
{
namespace SceneNames
{
constexpr const char* Initial = "Initial";
constexpr const char* Lobby = "Lobby";
constexpr const char* Game = "Game";
}

class ISceneLoader
{
public:
    virtual ~ISceneLoader() = default;

    /// A scene that is active already stays as it is, and `onLoaded` then comes without the delay.
    virtual Task<> LoadScene(std::string name, std::function<void()> onLoaded = {}, Seconds delay = {}) = 0;
};

class AssetCatalogSceneLoader final : public ISceneLoader
{
public:
    AssetCatalogSceneLoader(Catalogue& catalogue, const SceneManager& scenes) : _catalogue{catalogue}, _scenes{scenes}
    {
    }

    Task<> LoadScene(std::string name, std::function<void()> onLoaded, Seconds delay) override;

private:
    Catalogue& _catalogue;
    const SceneManager& _scenes;
};
}
