#include "lobby/navigation/tabs/LobbyTabView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyTabView> TabRegistration;
const Registered<LobbyTabsContainerView> ContainerRegistration;
const Registered<LobbyTabsViewHolder> HolderRegistration;
}

void LobbyTabView::DeclareFields(FieldList& fields)
{
    fields.Add("OnImage", _onImage)
        .Add("OffImage", _offImage)
        .Add("Icon", _icon)
        .Add("Button", _button)
        .Add("TextName", _textName)
        .Add("AlertPoint", _alertPoint);
}

void LobbyTabsContainerView::DeclareFields(FieldList& fields)
{
    fields.Add("TabsGroup", _tabsGroup);
}

const std::vector<Ref<LobbyTabView>>& LobbyTabsViewHolder::LobbyTabViews()
{
    if (!_views)
        _views = HostObject().GetComponentsInChildren<LobbyTabView>();
    return *_views;
}
}
