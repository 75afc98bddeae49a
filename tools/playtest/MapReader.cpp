/*
 * Finds tabs, chapters and characters of the lobby by name and presses them. A tab is pressed
 * where it is, while chapters and characters are first dragged towards the middle of the screen by
 * ScrollToAndPress.
 */
#include "playtest/MapReader.h"

#include "engine/base/TypeName.h"
#include "lobby/chapters/SeasonLobbyPanelView.h"
#include "lobby/characters/Character2DView.h"
#include "lobby/navigation/tabs/LobbyTabView.h"

#include <fmt/core.h>

namespace Vasker::Playtest
{
using namespace Lobby;

namespace
{
constexpr int MostDrags = 12;

/// As a fraction of the screen's height.
constexpr float LongestDrag = 0.3f;

/// For the map to come to rest after it was pulled past an end.
constexpr Seconds SpringBack{1.0};

// Does not wait: it throws at once when no active view has the name, so the right part of the
// lobby has to be open already.
template <class View>
Ref<View> Require(const Player& player, std::string_view name, auto nameOf)
{
    for (const Ref<View>& view : player.FindAll<View>())
    {
        if (nameOf(*view) == name)
            return view;
    }
    throw Stuck{fmt::format("The lobby has no {} \"{}\"", TypeName<View>(), name)};
}
}

void MapReader::PressTab(std::string_view name)
{
    const auto tab = Require<LobbyTabView>(_player, name, [](const auto& view) { return view.TextName().Text(); });
    _player.Press(&tab->Button().HostObject());
}

void MapReader::PressPlay(std::string_view seasonID)
{
    const auto panel =
        Require<SeasonLobbyPanelView>(_player, seasonID, [](const auto& view) { return view.SeasonId(); });
    ScrollToAndPress(panel->ButtonView().ButtonPlay->HostObject());
}

void MapReader::TapCharacter(std::string_view characterID)
{
    const auto idOf = [](const auto& view) { return view.CharacterData.CharacterID; };
    ScrollToAndPress(Require<Character2DView>(_player, characterID, idOf)->HostObject());
}

// Drags by the distance that the node is from the middle, at most 0.3 of the height at a time, and
// looks again after each drag. On a screen 1000 high, a node at 100 is 400 away, so the first drag
// goes up by 300. Near an end of the map the middle may be out of reach, so the number of drags is
// limited.
void MapReader::ScrollToAndPress(Node& node)
{
    const Vector2 middle = _player.ScreenSize() * 0.5f;
    const float longest = _player.ScreenSize().y * LongestDrag;
    const auto distance = [&] { return middle.y - _player.CentreOf(node).y; };
    for (int drags = 0; drags < MostDrags && (!_player.CanPress(node) || std::abs(distance()) > longest); ++drags)
        _player.Drag(middle, middle + Vector2{0, std::clamp(distance(), -longest, longest)});
    // Press reads the node's place when it taps, so the map must not still be moving then.
    _player.Wait(SpringBack);
    _player.Press(&node);
}
}
