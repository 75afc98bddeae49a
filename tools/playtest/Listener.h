#pragma once

#include "playtest/Player.h"

namespace Vasker::Playtest
{
/// Takes part in the chat.
class Listener
{
public:
    explicit Listener(Player& player) : _player{player} {}

    bool IsChatOpen() const;

    /// The last phrase has come.
    bool CanContinue() const;

    /// The phrases in the chat, oldest first, also those that have scrolled out of sight.
    std::vector<std::string> Phrases() const;

    /// Until there are more than `seen`, or no more will come.
    void WaitForPhrase(std::size_t seen);

    /// Taps for the next phrase.
    void GoOn();

    /// Presses Continue, or else Skip.
    void Close();

private:
    Player& _player;
};
}
