#pragma once

#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// The root of the tab bar.
class LobbyTabsContainerView final : public Component
{
public:
    Node& TabsGroup() const { return *_tabsGroup; }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Node> _tabsGroup;
};
}
