/*
 * Keeps the home screen's game mode as a reactive value, observed through a read-only property and
 * changed through SetGameMode.
 */
#pragma once

#include "data/seasons/GameModeType.h"
#include "engine/reactive/ReactiveProperty.h"
#include "lobby/navigation/screens/LobbyScreenModels.h"

namespace Vasker::Lobby
{
class ILobbyHomeScreenModel : public ILobbyScreenModel
{
public:
    virtual ReadOnlyReactiveProperty<GameModeType> GameModeSelected() const = 0;
    virtual void SetGameMode(GameModeType mode) = 0;
};

class LobbyHomeScreenModel final : public ILobbyHomeScreenModel
{
public:
    ReadOnlyReactiveProperty<GameModeType> GameModeSelected() const override { return _gameModeSelected; }
    void SetGameMode(GameModeType mode) override { _gameModeSelected.Set(mode); }

private:
    /* Starts at Classic in each new model, and the presenter factory creates a new one with each
       screen. */
    ReactiveProperty<GameModeType> _gameModeSelected{GameModeType::Classic};
};
}
