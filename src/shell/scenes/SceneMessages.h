#pragma once

#include "core/messages/Message.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// The scene and its services exist, and its entry point is about to start.
class IMessageNewSceneStateEntered : public MessageInterface<IMessageNewSceneStateEntered, IMessage>
{
};

class MessageLobbyEntered final : public IMessageNewSceneStateEntered
{
};

/// Not for a further episode in the same scene.
class MessageGameSceneEntered final : public IMessageNewSceneStateEntered
{
};
}
