/*
 * Gives the diary screen a view type of its own, adding nothing to the common base.
 */
#pragma once

#include "lobby/navigation/screens/LobbyScreenView.h"

namespace Vasker::Lobby
{
class ILobbyDiaryScreenView : public virtual ILobbyScreenView
{
};

class LobbyDiaryScreenView final : public LobbyScreenViewBase, public ILobbyDiaryScreenView
{
};
}
