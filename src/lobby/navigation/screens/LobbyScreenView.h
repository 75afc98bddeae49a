#pragma once

#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbyScreenView
{
public:
    virtual ~ILobbyScreenView() = default;

    /// Active while the screen is open.
    virtual Node& SceneObject() const = 0;
};

class LobbyScreenViewBase : public Component, public virtual ILobbyScreenView
{
public:
    Node& SceneObject() const final { return HostObject(); }

protected:
    LobbyScreenViewBase() = default;
};

/// Marks the node that the screens are put under.
class LobbyScreensRootView final : public Component
{
};
}
