#include "windows/preloading/WindowsLoaders.h"

namespace Vasker::Windows
{
namespace
{
Task<> PreloadTemplates(IAssetsProvider& assets, IAssetsHolder& owner, std::vector<std::string> addresses)
{
    std::vector<LoadRequest> requests;
    for (const std::string& address : addresses)
        requests.push_back(LoadRequest::CreateSinge(address, AssetType::SceneObject));
    co_await assets.PreloadAssetsAsync(owner, std::move(requests));
}
}

std::vector<std::string> WindowsAddressesProvider::GetCommonWindowsAddresses() const
{
    return AddressesWhere([](const WindowRule& rule) { return rule.WindowSceneOwner() == WindowSceneOwner::All; });
}

std::vector<std::string> WindowsAddressesProvider::GetWindowsAddressesFor(WindowSceneOwner windowSceneOwner) const
{
    if (windowSceneOwner == WindowSceneOwner::All)
        return GetCommonWindowsAddresses();
    return AddressesWhere([=](const WindowRule& rule) {
        return rule.WindowSceneOwner() != WindowSceneOwner::All && ShareFlag(rule.WindowSceneOwner(), windowSceneOwner);
    });
}

std::vector<std::string> WindowsAddressesProvider::GetWindowsAddressesForGameMode(WindowGameSceneContext context) const
{
    return AddressesWhere(
        [=](const WindowRule& rule) { return rule.WithGame() && ShareFlag(rule.WindowGameSceneContext(), context); });
}

std::vector<std::string> WindowsAddressesProvider::AddressesWhere(
    const std::function<bool(const WindowRule&)>& matches) const
{
    std::vector<std::string> addresses;
    for (const WindowRule& rule : _rules->WindowsRules())
    {
        if (matches(rule))
            addresses.push_back(rule.WindowName());
    }
    return addresses;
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
