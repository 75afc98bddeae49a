/*
 * Chooses a lobby lesson and plays it through the tutorial service. One TryLaunch picks for
 * itself: it takes the first lesson in the list that MustBeAutoShown accepts, and plays at most
 * one per call. The other is told which lesson to play and reports whether it did. Both leave out
 * lessons whose one-time event is complete.
 */
#include "tutorials/launchers/TutorialLobbyLauncher.h"

#include <algorithm>

namespace Vasker::Tutorials
{
namespace
{
/// Whoever has unlocked so many is not led to the collections any more.
constexpr std::size_t ChaptersOfAnOldHand = 3;
}

TutorialLobbyLauncher::TutorialLobbyLauncher(const AllTutorialsInGame& tutorials, ITutorialService& service,
                                             const IOneTimeEventsProvider& events,
                                             const IUserDataProvider<GameProgressUserModel>& progress,
                                             const IUserDataProvider<AllCollectionsUserModel>& savedCollections,
                                             const ICollectionItemDataProvider& collectionsTable)
    : _tutorials{tutorials}, _service{service}, _events{events}, _progress{progress},
      _savedCollections{savedCollections}, _collectionsTable{collectionsTable}
{
}

Task<> TutorialLobbyLauncher::TryLaunch(CancellationToken cancellationToken)
{
    const auto& lessons = _tutorials.AllTutorialsForLobby();
    const auto isDue = [this](TutorialType type) { return MustBeAutoShown(type); };
    if (const auto due = std::ranges::find_if(lessons, isDue, &ITutorialData::TutorialType); due != lessons.end())
        co_await _service.Execute(*due, cancellationToken);
}

Task<bool> TutorialLobbyLauncher::TryLaunch(TutorialType tutorialType, CancellationToken cancellationToken)
{
    const auto& lessons = _tutorials.AllTutorialsForLobby();
    const auto lesson = std::ranges::find(lessons, tutorialType, &ITutorialData::TutorialType);
    // Only the record and the list are checked here, not the conditions for automatic showing. A
    // caller can therefore have Collections played for a player who has 3 chapters.
    if (IsPassed(tutorialType) || lesson == lessons.end())
        co_return false;
    co_await _service.Execute(*lesson, cancellationToken);
    co_return true;
}

bool TutorialLobbyLauncher::MustBeAutoShown(TutorialType tutorialType) const
{
    // StandardEpisodeLaunch does not start by itself: it is left to the TryLaunch that names it.
    if (IsPassed(tutorialType) || tutorialType == TutorialType::StandardEpisodeLaunch)
        return false;
    return tutorialType != TutorialType::Collections || (IsBeginner() && IsFirstCollectionWaiting());
}

bool TutorialLobbyLauncher::IsBeginner() const
{
    // With the limit at 3, two seasons still make a beginner and three do not.
    return _progress.Data()->GameModeUserModel(GameModeType::Classic).SeasonUserModels().size() < ChaptersOfAnOldHand;
}

/// The first that the screen shows, which leaves out those that the table has lost.
bool TutorialLobbyLauncher::IsFirstCollectionWaiting() const
{
    for (const auto& [id, collection] : _savedCollections.Data()->Collections())
    {
        // The first collection that the table knows settles the answer, whatever its state. If it
        // is not waiting but the second one is, the result is false.
        if (_collectionsTable.TryGetCollectionData(id))
            return collection->State().Value() == CollectionState::WaitClaiming;
    }
    return false;
}
}
