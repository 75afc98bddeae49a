/*
 * Enters LobbyScreensRootView in the type registry through one static object.
 */
#include "lobby/navigation/screens/LobbyScreenView.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyScreensRootView> Registration;
}
}
