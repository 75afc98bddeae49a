#pragma once

#include "playtest/Player.h"

namespace Vasker::Playtest
{
/// Finds its way about the lobby, scrolling the map as far as it has to. Throws Stuck for what it cannot reach.
class MapReader
{
public:
    explicit MapReader(Player& player) : _player{player} {}

    /// By its caption.
    void PressTab(std::string_view name);
    void PressPlay(std::string_view seasonID);
    void TapCharacter(std::string_view characterID);

    /// On whichever screen is open, if that scrolls up and down.
    void ScrollToAndPress(Node& node);

private:
    Player& _player;
};
}
