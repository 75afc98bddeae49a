#pragma once

#include "data/seasons/GameModeType.h"
#include "engine/reactive/ReactiveProperty.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbyScreenModel
{
public:
    virtual ~ILobbyScreenModel() = default;
};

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
    ReactiveProperty<GameModeType> _gameModeSelected{GameModeType::Classic};
};

class ILobbyShopScreenModel : public ILobbyScreenModel
{
};

class LobbyShopScreenModel final : public ILobbyShopScreenModel
{
};

class ILobbyCollectionScreenModel : public ILobbyScreenModel
{
};

class LobbyCollectionScreenModel final : public ILobbyCollectionScreenModel
{
};

class ILobbyDiaryScreenModel : public ILobbyScreenModel
{
};

class LobbyDiaryScreenModel final : public ILobbyDiaryScreenModel
{
};

class ILobbyTasksScreenModel : public ILobbyScreenModel
{
};

class LobbyTasksScreenModel final : public ILobbyTasksScreenModel
{
};
}
