/*
 * Opens a scene from the template that Prepare began to read, if its token is still kept and the
 * operation valid, and by its name otherwise.
 */
#include "shell/scenes/SceneLoader.h"

#include "engine/async/Waits.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace Vasker::Shell
{
Task<> AssetCatalogSceneLoader::LoadScene(std::string name, std::function<void()> onLoaded, Seconds delay)
{
    if (_scenes.Active().Name() != name)
    {
        if (delay != Seconds::zero())
            co_await Delay(delay);
        // One that a scene held until it went has been released.
        if (const auto prepared = _prepared.find(name); prepared != _prepared.end() && prepared->second.IsValid())
            co_await _catalogue.LoadScene(prepared->second);
        else
            co_await _catalogue.LoadScene(name);
    }
    if (onLoaded)
        onLoaded();
}

Subscription AssetCatalogSceneLoader::Prepare(std::string name)
{
    // Entries go by name, so preparing a scene again replaces the earlier operation.
    _prepared.insert_or_assign(name, _catalogue.Load<SceneTemplate>(name));
    // The token refers back to this loader and must not outlive it. Dropping it early only costs
    // the head start, as LoadScene then goes by the name.
    return Subscription::OnDispose([this, name] { _prepared.erase(name); });
}
}
