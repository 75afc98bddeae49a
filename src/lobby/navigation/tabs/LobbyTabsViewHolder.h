#pragma once

#include "lobby/navigation/tabs/LobbyTabView.h"

#include <optional>
#include <vector>

namespace Vasker::Lobby
{
class ITabsViewsProvider
{
public:
    virtual ~ITabsViewsProvider() = default;

    virtual const std::vector<Ref<LobbyTabView>>& LobbyTabViews() = 0;
};

/// Gives the tabs that were under its node when it was first asked.
class LobbyTabsViewHolder final : public Component, public ITabsViewsProvider
{
public:
    const std::vector<Ref<LobbyTabView>>& LobbyTabViews() override;

private:
    std::optional<std::vector<Ref<LobbyTabView>>> _views;
};
}
