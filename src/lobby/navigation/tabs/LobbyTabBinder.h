/*
 * Declares the binder that ties tab views to models. It keeps no record of the pairs, but click
 * callbacks hold its address, so it must outlive the views it has bound.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "lobby/navigation/tabs/LobbyTabModel.h"
#include "lobby/navigation/tabs/LobbyTabView.h"

namespace Vasker::Lobby
{
class LobbyTabBinder final
{
public:
    explicit LobbyTabBinder(IMessageBrokerService& broker) : _broker{broker} {}

    /// For as long as the view lives.
    void Bind(ILobbyTabView& view, const std::shared_ptr<LobbyTabModel>& model) const;

private:
    void OnClick(LobbyTabModel& model) const;

    IMessageBrokerService& _broker;
};
}
