#pragma once

#include "lobby/Prelude.h"

#include <memory>

namespace Vasker::Lobby
{
class ISeasonLobbyPanelView;
class ITutorialHandFactory;
class SeasonLobbyPanelViewModel;

class SeasonLobbyBinder final
{
public:
    explicit SeasonLobbyBinder(ITutorialHandFactory& hands) : _hands{hands} {}

    /// For as long as the view lives. The texts and the look are set once, since nothing in the lobby changes them.
    void Bind(ISeasonLobbyPanelView& view, const std::shared_ptr<SeasonLobbyPanelViewModel>& viewModel) const;

private:
    ITutorialHandFactory& _hands;
};
}
