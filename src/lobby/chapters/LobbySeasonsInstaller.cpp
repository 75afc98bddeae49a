/*
 * Binds the entry point, the factories and the helpers that turn chapter panels into working ones.
 */
#include "lobby/chapters/LobbySeasonsInstaller.h"

#include "lobby/chapters/LobbySeasonsAttractor.h"
#include "lobby/chapters/LobbySeasonsEntryPoint.h"

namespace Vasker::Lobby
{
void LobbySeasonsInstaller::InstallBindings(Container& container)
{
    // The four interfaces must lead to the same object, since Initialize fills the maps that the
    // other three read.
    container.Bind<LobbySeasonsEntryPoint, ILobbySeasonsEntryPoint, ILobbySeasonPanelsController,
                   ILobbySeasonPanelViewProvider, ILobbySeasonViewModelsProvider>();
    container.Bind<SeasonLobbyPanelViewModel::Factory>();
    container.Bind<SeasonModel::Factory>();
    container.Bind<LastSeasonPanelClickedProvider, ILastSeasonPanelClickedProvider>();
    container.Bind<LobbySeasonsAttractor, ILobbySeasonsAttractor>();
    container.Bind<SeasonLobbyBinder>();
}
}
