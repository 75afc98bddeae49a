#pragma once

#include "data/seasons/SeasonDataProvider.h"
#include "data/valuables/ValuableTypes.h"
#include "playtest/Searcher.h"

#include <set>

namespace Vasker::Playtest
{
/// Plays everything that the game holds, from whatever its save has reached. At each step it looks at the screen and
/// does what a player would do next, so it needs to know nothing of the order in which things come.
class Playthrough
{
public:
    /// With a folder, it leaves a picture there of each new thing that it sees.
    explicit Playthrough(Player& player, std::string shotsFolder = {});

    /// Throws Stuck, or says how many errors were logged.
    void Run();

    /// Step by step until `hasGotThere` holds, and true if first all was played. Throws Stuck after `mostSteps`.
    bool PlayUntil(int mostSteps, const std::function<bool()>& hasGotThere);

private:
    // Each deals with one thing that may be on the screen, and is false when that is not there.
    bool PassSplash();
    bool ReadDialogue();
    bool FollowLesson();
    bool PressOnInWindow();
    bool Search();
    bool ChooseInLobby();

    bool Step();
    void LookAroundLobby();
    void GoShopping();
    void VisitCollections();
    void LeafThroughDiary();
    void LookAtWindowAndGoBack(const std::string& name);
    void TryTheCamera();

    /// False when every one that is unlocked has been tried.
    bool TryANewBooster();

    /// The first that is open and has a scene left to play; null when there is none.
    Data::SheetRow<Data::ISeasonData> NextChapter() const;
    bool HasSceneLeft(const Data::ISeasonData& chapter) const;

    /// Throws Stuck unless every collection has been claimed.
    void CheckCollections() const;

    /// Throws Stuck unless every booster is unlocked and, on a new save, every lesson has been passed. A save that was
    /// killed now and then may have missed the moment of some.
    void CheckLessons(bool wasNewSave) const;

    /// For a picture of something that changes from episode to episode.
    std::string ForNow(std::string_view name) const;

    /// Once for each name.
    void Shoot(const std::string& name);

    Player& _player;
    Searcher _searcher{_player};
    std::string _shotsFolder;
    std::set<std::string> _seen;
    std::set<Data::BoosterType> _triedBoosters;
    std::string _episodeName;
    bool _hasLookedAround = false;
    int _dialoguesRead = 0;
    int _lessonSteps = 0;
    bool _isDone = false;
};
}
