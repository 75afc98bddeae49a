/*
 * Registers the diary screen's view, which declares no fields itself.
 */
#include "lobby/navigation/screens/LobbyDiaryScreenView.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyDiaryScreenView> Registration;
}
}
