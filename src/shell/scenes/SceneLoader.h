#pragma once

#include "engine/async/Task.h"
#include "engine/base/Seconds.h"
#include "engine/base/Subscription.h"
#include "engine/catalogue/Operation.h"
#include "shell/Prelude.h"

#include <map>

namespace Vasker::Engine
{
class Catalogue;
class SceneManager;
class SceneTemplate;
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

    /// Starts reading the scene, for a LoadScene of it while the token is kept: other loads can go on meanwhile, and
    /// the scene then opens as soon as it is asked for.
    [[nodiscard]] virtual Subscription Prepare(std::string name) = 0;
};

class AssetCatalogSceneLoader final : public ISceneLoader
{
public:
    AssetCatalogSceneLoader(Catalogue& catalogue, const SceneManager& scenes) : _catalogue{catalogue}, _scenes{scenes}
    {
    }

    Task<> LoadScene(std::string name, std::function<void()> onLoaded, Seconds delay) override;
    Subscription Prepare(std::string name) override;

private:
    Catalogue& _catalogue;
    const SceneManager& _scenes;
    std::map<std::string, Operation<Ref<SceneTemplate>>, std::less<>> _prepared;
};
}
