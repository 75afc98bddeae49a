/*
 * Walks the classic chapters in order and opens those whose conditions the saved progress meets.
 * Initialize makes a first pass without announcements, and each solved episode triggers another
 * that publishes a message for every chapter it opens. An already open chapter fails
 * CanBeUnlocked, so repeated passes do not announce it again.
 */
#include "lobby/chapters/SeasonsUnlocker.h"

namespace Vasker::Lobby
{
SeasonsUnlocker::SeasonsUnlocker(const IOrderedSheetDataCollection<SeasonClassicData>& seasons,
                                 IUserDataProvider<GameProgressUserModel>& progress, ISaveTriggerProvider& saveTrigger,
                                 const ISeasonsCollectionsProvider& collections, IMessageBrokerService& broker)
    : MessageReceiver{broker}, _seasons{seasons}, _progress{progress}, _saveTrigger{saveTrigger},
      _collections{collections}
{
}

void SeasonsUnlocker::Initialize()
{
    MessageReceiver::Initialize();
    TryUnlockAllSeasons(false);
}

void SeasonsUnlocker::TryUnlockAllSeasons(bool fromUserAction)
{
    for (int index = 0; const SheetRow<SeasonClassicData>& season : _seasons.DataList())
        TryUnlockSeason(season, index++, fromUserAction);
    // One request after the whole pass covers every chapter opened in it; it is made even when
    // none was.
    _saveTrigger.RequestSave();
}

bool SeasonsUnlocker::TryUnlockSeason(const SheetRow<SeasonClassicData>& currentSeason, int index, bool fromUserAction)
{
    const bool isFirst = index == 0;
    // The first chapter skips the test, which it would fail for want of a previous one.
    if (!isFirst && !CanBeUnlocked(*currentSeason))
        return false;

    _progress.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, currentSeason->ID());
    if (!isFirst && fromUserAction)
        Broker.Publish(MessageSeasonUnlockedFromUserAction{.SeasonData = currentSeason});
    return true;
}

bool SeasonsUnlocker::CanBeUnlocked(const ISeasonData& seasonData) const
{
    const GameModeType mode = seasonData.GameModeType();
    const SheetRow<ISeasonData> previous = _collections.GetSeasonsCollection(mode).TryGetPrevious(seasonData.Index());
    // The null test on the previous chapter must come before its status is read.
    if (seasonData.Status() != SeasonStatus::InGame || !previous || previous->Status() != SeasonStatus::InGame)
        return false;

    // The current level is the episode to play next: one more than have been completed.
    const GameProgressUserModel& progress = *_progress.Data();
    // With a threshold of 10, a current level of 10 means nine completed episodes and fails, while
    // 11 means ten and passes.
    return !progress.IsSeasonUnlocked(mode, seasonData.ID()) &&
           progress.GetCurrentLevelInSeason(mode, previous->ID()) > previous->CompletedEpisodesToUnlockNext();
}
}
