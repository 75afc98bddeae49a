#pragma once

#include "playtest/Player.h"

#include <map>
#include <optional>
#include <set>

namespace Vasker::Playtest
{
/// What the save holds that a player may lose by no input: balances, and all that only grows.
struct SavedState
{
    /// By the valuable's name, such as "Coin".
    std::map<std::string, std::int64_t> Balances;

    /// By chapter: the episode to play next, and how many of its items are found.
    std::map<std::string, std::pair<int, int>> Chapters;

    std::set<std::string> ClaimedCollections;
    std::set<std::string> FoundCollectionItems;
    std::set<std::string> OneTimeEvents;
    std::set<std::string> UnlockedBoosters;

    /// Each record of a dialogue that was shown, by where it is in the save.
    std::set<std::string> Dialogues;

    int FinishedEpisodes() const;

    bool operator==(const SavedState&) const = default;
};

/// Empty until the game has read its save.
std::optional<SavedState> ReadSavedState(const Player& player);

/// The first thing that is wrong with `now`, or that it has lost since `before`; empty when there is none. Finishing an
/// episode starts the next one with nothing found.
std::optional<std::string> FirstFault(const SavedState& before, const SavedState& now);

/// More found, finished, claimed, shown or passed. Balances do not count.
bool HasGotFurther(const SavedState& before, const SavedState& now);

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
