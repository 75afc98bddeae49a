#include "shell/scenes/SceneLoader.h"

#include "engine/async/Waits.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/scene/SceneManager.h"

namespace Vasker::Shell
{
Task<> AssetCatalogSceneLoader::LoadScene(std::string name, std::function<void()> onLoaded, Seconds delay)
{
    if (_scenes.Active().Name() != name)
    {
        if (delay != Seconds::zero())
            co_await Delay(delay);
        co_await _catalogue.LoadScene(name);
    }
    if (onLoaded)
        onLoaded();
}
}
