/*
 * Announces an opened screen with its presenter and feature; a forward declaration suffices, as
 * only a shared_ptr is held.
 */
#pragma once

#include "core/messages/Message.h"
#include "lobby/navigation/LobbyFeaturesList.h"

namespace Vasker::Lobby
{
class ILobbyScreenPresenter;

/// A screen has just opened.
struct MessageLobbyScreenSelected final : IMessage
{
    std::shared_ptr<ILobbyScreenPresenter> LobbyScreenPresenter;
    LobbyFeatureType Feature = LobbyFeatureType::None;
};
}
