#pragma once

#include "episode/items/TappableView.h"
#include "playtest/Player.h"

namespace Vasker::Playtest
{
/// Searches the running episode as a player with perfect eyes would: by panning and tapping.
class Searcher
{
public:
    explicit Searcher(Player& player) : _player{player} {}

    /// Whether an episode has started, and nothing keeps the pointer from its field.
    bool IsFieldOpen() const;

    /// The one nearest to the middle of the screen; empty when none is in sight.
    Ref<Episode::TappableView> NextItem() const;

    /// The same of the producers that still hold something.
    Ref<Episode::TappableView> NextProducer() const;

    /// Pans until it is clear of the HUD, and taps it. Throws Stuck when the camera cannot get there.
    void Tap(Episode::TappableView& view);

    /// Finds one more item, opening a producer for it if need be.
    void FindOne();

    /// Until the episode is solved.
    void FindAll();

    int ItemsLeft() const;

private:
    Ref<Episode::TappableView> Nearest(const std::vector<Ref<Episode::TappableView>>& views) const;
    bool IsInReach(const Node& node) const;

    Player& _player;
};
}
