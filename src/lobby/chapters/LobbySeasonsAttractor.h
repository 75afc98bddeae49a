#pragma once

#include "data/events/OneTimeEventsProvider.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbySeasonViewModelsProvider;
class SeasonLobbyPanelViewModel;

class ILobbySeasonsAttractor
{
public:
    virtual ~ILobbySeasonsAttractor() = default;

    /// Points out the newest unlocked chapter: once in a saved game, and never the first.
    virtual void TryAttract() = 0;
    virtual void ForceHideAttraction() = 0;
};

class LobbySeasonsAttractor final : public ILobbySeasonsAttractor
{
public:
    /// Later chapters get only the badge.
    static constexpr int SeasonsCountWithHandOnPlayBtn = 3;

    LobbySeasonsAttractor(const ILobbySeasonViewModelsProvider& seasons, IOneTimeEventsProvider& events)
        : _seasons{seasons}, _events{events}
    {
    }

    void TryAttract() override;
    void ForceHideAttraction() override;

private:
    const ILobbySeasonViewModelsProvider& _seasons;
    IOneTimeEventsProvider& _events;
    std::shared_ptr<SeasonLobbyPanelViewModel> _attracted;
};
}
