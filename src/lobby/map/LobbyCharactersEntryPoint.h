/*
 * Declares the setup of the map's characters, which the home screen's presenter runs when it is
 * created, and the object that keeps their tap subscriptions.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "engine/di/Lifecycle.h"
#include "lobby/navigation/screens/LobbyHomeScreenView.h"

namespace Vasker::Lobby
{
// Forward declarations are enough here, as the header uses both types only through references and
// Ref.
class Character2DView;
class ILobbyCharactersPhrasesPlayer;

class ILobbyCharactersEntryPoint
{
public:
    virtual ~ILobbyCharactersEntryPoint() = default;

    /// Turns the characters on the map towards its middle, and has them answer taps.
    virtual void Initialize(const ILobbyHomeScreenView& lobbyHomeScreenView) = 0;
};

class LobbyCharactersEntryPoint final : public ILobbyCharactersEntryPoint, public IDisposable
{
public:
    LobbyCharactersEntryPoint(IMessageBrokerService& broker, ILobbyCharactersPhrasesPlayer& phrasesPlayer)
        : _broker{broker}, _phrasesPlayer{phrasesPlayer}
    {
    }

    // Meant for one call per view: a second would subscribe again and announce each tap twice.
    void Initialize(const ILobbyHomeScreenView& lobbyHomeScreenView) override;
    // Ends the subscriptions, whose callbacks hold a pointer to this object.
    void Dispose() override { _taps.Dispose(); }

private:
    void AnnounceTapsOn(const Ref<Character2DView>& character);

    IMessageBrokerService& _broker;
    ILobbyCharactersPhrasesPlayer& _phrasesPlayer;
    CompositeDisposable _taps;
};
}
