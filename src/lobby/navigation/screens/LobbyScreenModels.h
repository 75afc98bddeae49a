/*
 * Defines the base of the screen models and four empty kinds. The presenter template accepts only
 * models derived from that base, so even a screen without data has one.
 */
#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbyScreenModel
{
public:
    virtual ~ILobbyScreenModel() = default;
};

// The screens below keep nothing of their own.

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
