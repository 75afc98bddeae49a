/*
 * Declares the loaders that preload window templates for the lobby and for the game. Each takes
 * its addresses from the rules and registers itself as the holder of what it loads, so Preload and
 * Release are tied together by the loader object itself.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "windows/preloading/WindowsAddressesProvider.h"

namespace Vasker::Windows
{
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

/* Deriving from IAssetsHolder privately lets the loader pass itself as the holder, while outside
   code cannot use it as one. */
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

    /* A default argument is picked by the static type of the call, so this one and the one in
       GameWindowsLoader have to stay equal. All matches any rule for the game whose context is not
       None. */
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
