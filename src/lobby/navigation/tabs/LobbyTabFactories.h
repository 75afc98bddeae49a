/*
 * Declares the makers of the tab bar's root and of its tabs. LobbyTabViewFactory has two faces
 * over one map: ILobbyTabViewFactory makes views, and ILobbyTabRectProvider finds a tab's
 * rectangle without being able to make one. Both must therefore be served by the same object, and
 * a tab must be created before its rectangle is asked for.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "lobby/navigation/LobbyFeaturesList.h"
#include "lobby/navigation/tabs/LobbyTabView.h"
#include "lobby/navigation/tabs/LobbyTabsContainerView.h"

#include <map>

namespace Vasker::Lobby
{
class ILobbyTabsRootFactory
{
public:
    virtual ~ILobbyTabsRootFactory() = default;

    virtual Ref<LobbyTabsContainerView> Create(Node& parent) = 0;
};

class LobbyTabsRootFactory final : public ILobbyTabsRootFactory
{
public:
    explicit LobbyTabsRootFactory(IAssetsProvider& assets) : _assets{assets} {}

    // Unlike the tab factory, makes a new root at each call.
    Ref<LobbyTabsContainerView> Create(Node& parent) override;

private:
    IAssetsProvider& _assets;
};

class ILobbyTabViewFactory
{
public:
    virtual ~ILobbyTabViewFactory() = default;

    /// A feature has one view: asking again gives the same.
    virtual Ref<ILobbyTabView> Create(LobbyFeatureType feature, Node& parent) = 0;
};

class ILobbyTabRectProvider
{
public:
    virtual ~ILobbyTabRectProvider() = default;

    /// Throws KeyNotFound for a feature without a tab.
    virtual RectTransform& Get(LobbyFeatureType feature) const = 0;
};

class LobbyTabViewFactory final : public ILobbyTabViewFactory, public ILobbyTabRectProvider
{
public:
    explicit LobbyTabViewFactory(IAssetsProvider& assets) : _assets{assets} {}

    Ref<ILobbyTabView> Create(LobbyFeatureType feature, Node& parent) override;
    RectTransform& Get(LobbyFeatureType feature) const override;

private:
    IAssetsProvider& _assets;
    // Only grows: no entry is removed while the factory lives.
    std::map<LobbyFeatureType, Ref<ILobbyTabView>> _views;
};
}
