/*
 * Turns the addresses chosen by the rules into load requests and preloads them in one call, with
 * the loader as their holder.
 */
#include "windows/preloading/WindowsLoaders.h"

namespace Vasker::Windows
{
namespace
{
// The addresses are taken by value to live in the coroutine, but the provider and the owner are
// references, so the loader must outlive the task.
Task<> PreloadTemplates(IAssetsProvider& assets, IAssetsHolder& owner, std::vector<std::string> addresses)
{
    std::vector<LoadRequest> requests;
    for (const std::string& address : addresses)
        requests.push_back(LoadRequest::CreateSinge(address, AssetType::SceneObject));
    co_await assets.PreloadAssetsAsync(owner, std::move(requests));
}
}

Task<> LobbyWindowsLoader::Preload()
{
    return PreloadTemplates(_assets, *this, _addresses.GetWindowsAddressesFor(WindowSceneOwner::Lobby));
}

Task<> GameWindowsLoader::Preload(WindowGameSceneContext context)
{
    return PreloadTemplates(_assets, *this, _addresses.GetWindowsAddressesForGameMode(context));
}
}
