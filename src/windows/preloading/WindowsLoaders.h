#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "windows/preloading/WindowsRulesStaticData.h"

namespace Vasker::Windows
{
/// Each list is in the order of the rules.
class IWindowsAddressesProvider
{
public:
    virtual ~IWindowsAddressesProvider() = default;

    /// Those whose owner is All.
    virtual std::vector<std::string> GetCommonWindowsAddresses() const = 0;

    /// The common ones for All, and never for any other owner.
    virtual std::vector<std::string> GetWindowsAddressesFor(WindowSceneOwner windowSceneOwner) const = 0;

    /// With the common ones.
    virtual std::vector<std::string> GetWindowsAddressesForGameMode(WindowGameSceneContext context) const = 0;
};

class WindowsAddressesProvider final : public IWindowsAddressesProvider
{
public:
    explicit WindowsAddressesProvider(Ref<WindowsRulesStaticData> rules) : _rules{std::move(rules)} {}

    std::vector<std::string> GetCommonWindowsAddresses() const override;
    std::vector<std::string> GetWindowsAddressesFor(WindowSceneOwner windowSceneOwner) const override;
    std::vector<std::string> GetWindowsAddressesForGameMode(WindowGameSceneContext context) const override;

private:
    std::vector<std::string> AddressesWhere(const std::function<bool(const WindowRule&)>& matches) const;

    Ref<WindowsRulesStaticData> _rules;
};

class IWindowsLoader
{
public:
    virtual ~IWindowsLoader() = default;

    virtual Task<> LoadWindowPrefabs() = 0;
};

class ILobbyWindowsLoader
{
public:
    virtual ~ILobbyWindowsLoader() = default;

    virtual Task<> Preload() = 0;
    virtual void Release() = 0;
};

class LobbyWindowsLoader final : public ILobbyWindowsLoader, private IAssetsHolder
{
public:
    LobbyWindowsLoader(IWindowsAddressesProvider& addresses, IAssetsProvider& assets)
        : _addresses{addresses}, _assets{assets}
    {
    }

    Task<> Preload() override;
    void Release() override { _assets.ReleaseAll(*this); }

private:
    IWindowsAddressesProvider& _addresses;
    IAssetsProvider& _assets;
};

class IGameWindowsLoader
{
public:
    virtual ~IGameWindowsLoader() = default;

    virtual Task<> Preload(WindowGameSceneContext context = WindowGameSceneContext::All) = 0;
    virtual void Release() = 0;
};

class GameWindowsLoader final : public IGameWindowsLoader, private IAssetsHolder
{
public:
    GameWindowsLoader(IWindowsAddressesProvider& addresses, IAssetsProvider& assets)
        : _addresses{addresses}, _assets{assets}
    {
    }

    Task<> Preload(WindowGameSceneContext context = WindowGameSceneContext::All) override;
    void Release() override { _assets.ReleaseAll(*this); }

private:
    IWindowsAddressesProvider& _addresses;
    IAssetsProvider& _assets;
};
}
