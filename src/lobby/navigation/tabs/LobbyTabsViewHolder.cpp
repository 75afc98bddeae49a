/*
 * Registers the holder and searches for its tab views on the first request, serving the same list
 * from then on.
 */
#include "lobby/navigation/tabs/LobbyTabsViewHolder.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyTabsViewHolder> Registration;
}

const std::vector<Ref<LobbyTabView>>& LobbyTabsViewHolder::LobbyTabViews()
{
    if (!_views)
        _views = HostObject().GetComponentsInChildren<LobbyTabView>();
    return *_views;
}
}
