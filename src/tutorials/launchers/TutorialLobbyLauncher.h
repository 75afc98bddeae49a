/*
 * Declares the lobby's launcher of lessons, which reads the player's events, progress and
 * collections to decide what is due and leaves the playing to the service. It holds only
 * references, so each call judges anew from the data as it stands.
 */
#pragma once

#include "data/collections/AllCollectionsUserModel.h"
#include "data/progress/GameProgressUserModel.h"
#include "episode/ports/Collections.h"
#include "tutorials/definitions/AllTutorialsInGame.h"
#include "tutorials/service/TutorialService.h"

namespace Vasker::Tutorials
{
class TutorialLobbyLauncher final : public ITutorialLobbyLauncher
{
public:
    TutorialLobbyLauncher(const AllTutorialsInGame& tutorials, ITutorialService& service,
                          const IOneTimeEventsProvider& events,
                          const IUserDataProvider<GameProgressUserModel>& progress,
                          const IUserDataProvider<AllCollectionsUserModel>& savedCollections,
                          const ICollectionItemDataProvider& collectionsTable);

    Task<> TryLaunch(CancellationToken cancellationToken) override;
    Task<bool> TryLaunch(TutorialType tutorialType, CancellationToken cancellationToken) override;
    /* Answers without playing anything, so it can be asked ahead of a launch. */
    bool MustBeAutoShown(TutorialType tutorialType) const override;

private:
    /* A lesson counts as passed once the event made from its type is complete. The launcher only
       reads that record and does not write it. */
    bool IsPassed(TutorialType type) const { return _events.IsCompleted(OneTimeEventID(type)); }
    bool IsBeginner() const;
    bool IsFirstCollectionWaiting() const;

    const AllTutorialsInGame& _tutorials;
    ITutorialService& _service;
    const IOneTimeEventsProvider& _events;
    const IUserDataProvider<GameProgressUserModel>& _progress;
    const IUserDataProvider<AllCollectionsUserModel>& _savedCollections;
    const ICollectionItemDataProvider& _collectionsTable;
};
}
