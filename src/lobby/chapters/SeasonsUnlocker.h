#pragma once

#include "core/messages/MessageReceiver.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"
#include "data/seasons/SeasonsCollectionsProvider.h"
#include "episode/model/EpisodeMessages.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// The episode that was just solved has opened a chapter.
struct MessageSeasonUnlockedFromUserAction final : IMessage
{
    SheetRow<ISeasonData> SeasonData;
};

class ISeasonsUnlocker
{
public:
    virtual ~ISeasonsUnlocker() = default;
};

/// Opens the chapters that the saved progress has earned: silently at the start, and again after each solved episode.
class SeasonsUnlocker final : public MessageReceiver<MessageEpisodeSolvedAndSeasonProgressUpdated>,
                              public ISeasonsUnlocker
{
public:
    SeasonsUnlocker(const IOrderedSheetDataCollection<SeasonClassicData>& seasons,
                    IUserDataProvider<GameProgressUserModel>& progress, ISaveTriggerProvider& saveTrigger,
                    const ISeasonsCollectionsProvider& collections, IMessageBrokerService& broker);

    void Initialize() override;

    void TryUnlockAllSeasons(bool fromUserAction);

    /// True for the first chapter, which needs nothing, and for one that this call has opened.
    bool TryUnlockSeason(const SheetRow<SeasonClassicData>& currentSeason, int index, bool fromUserAction);
    bool CanBeUnlocked(const ISeasonData& seasonData) const;

private:
    void OnReceive(const MessageEpisodeSolvedAndSeasonProgressUpdated&) override { TryUnlockAllSeasons(true); }

    const IOrderedSheetDataCollection<SeasonClassicData>& _seasons;
    IUserDataProvider<GameProgressUserModel>& _progress;
    ISaveTriggerProvider& _saveTrigger;
    const ISeasonsCollectionsProvider& _collections;
};
}
