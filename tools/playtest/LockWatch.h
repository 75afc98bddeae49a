#pragma once

#include "playtest/Player.h"

#include <map>
#include <optional>

namespace Vasker::Playtest
{
/// Fails when a lock stays on for longer than a player would wait, in game time.
class LockWatch
{
public:
    static constexpr Seconds Patience{30};

    /// Called now and then with each lock's state; empty while all is well.
    std::optional<std::string> Observe(const std::string& lock, bool isOn, Seconds now);

    /// A new start of the game holds none of the old locks.
    void Forget() { _onSince.clear(); }

private:
    std::map<std::string, Seconds> _onSince;
};

/// The locks that the game holds now, by name: touch, waiting screen, and the camera outside lessons, which hold it
/// until the player does what they show.
std::map<std::string, bool> ReadLocks(const Player& player);
}
