#pragma once

#include "data/valuables/ValuableTypes.h"
#include "playtest/Player.h"
#include "windows/shop/ExchangeView.h"

namespace Vasker::Playtest
{
/// Uses whichever shop is on the screen: the lobby's, or the window.
class Shopper
{
public:
    explicit Shopper(Player& player) : _player{player} {}

    /// The offer that gives this, such as coins for the video; empty when it is not shown.
    Ref<Windows::ExchangeView> OfferOf(Data::ValuableKind kind) const;

    /// Presses that offer's button. Throws Stuck when there is none.
    void Take(Data::ValuableKind kind);

    /// Until no video plays, no reward is being presented, and touch is free.
    void WaitUntilServed();

    int Balance(Data::ValuableKind kind) const;

private:
    Player& _player;
};
}
