#pragma once

#include "engine/async/Task.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbySceneEntryPoint
{
public:
    virtual ~ILobbySceneEntryPoint() = default;

    virtual Task<> Start() = 0;
};

/// Has nothing left to do: the tabs and the screens build themselves while the scene's container starts.
class LobbySceneEntryPoint final : public ILobbySceneEntryPoint
{
public:
    Task<> Start() override { co_return; }
};
}
