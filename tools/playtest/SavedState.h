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
}
