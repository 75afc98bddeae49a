#pragma once

#include "core/messages/MessagePlacement.h"
#include "data/progress/ProducerModel.h"
#include "data/valuables/ValuableTypes.h"
#include "episode/model/IEpisodeModel.h"

namespace Vasker::Episode
{
/// A message that analytics reports.
class IAnalyticsEventMessage : public MessageInterface<IAnalyticsEventMessage, IMessage>
{
};

/// Something has happened in the running episode.
class IEpisodeProgressionMessage : public MessageInterface<IEpisodeProgressionMessage, IMessage>
{
public:
    virtual const SharedEpisodeModel& EpisodeModel() const = 0;
    const SharedEpisodeSettings& EpisodeSettings() const { return EpisodeModel()->EpisodeSettings(); }
};

/// Base of those messages, with whatever else they are delivered as.
template <class... Others>
class EpisodeMessage : public Implements<IEpisodeProgressionMessage, Others...>
{
public:
    explicit EpisodeMessage(SharedEpisodeModel episodeModel) : _episodeModel{std::move(episodeModel)} {}

    const SharedEpisodeModel& EpisodeModel() const final { return _episodeModel; }

private:
    SharedEpisodeModel _episodeModel;
};

/// Every item has its view by now, and the progress has been counted.
class MessageEpisodeStarted final : public EpisodeMessage<IAnalyticsEventMessage>
{
public:
    using EpisodeMessage::EpisodeMessage;
};

class MessageItemProgressUpdated final : public EpisodeMessage<>
{
public:
    MessageItemProgressUpdated(std::shared_ptr<ISearchedItemModel> item, Data::Progress progress,
                               SharedEpisodeModel episodeModel)
        : EpisodeMessage{std::move(episodeModel)}, ItemModel{std::move(item)}, Progress{progress}
    {
    }

    const std::shared_ptr<ISearchedItemModel> ItemModel;

    /// Of the item's ID, with this find.
    const Data::Progress Progress;
};

/// Follows MessageItemProgressUpdated.
class MessageItemFound final : public EpisodeMessage<IMessagePlacement>
{
public:
    MessageItemFound(std::shared_ptr<ISearchedItemModel> item, SharedEpisodeModel episodeModel)
        : EpisodeMessage{std::move(episodeModel)}, SearchedItemModel{std::move(item)}
    {
    }

    std::string_view Placement() const override { return Placements::Game::ItemFound; }

    const std::shared_ptr<ISearchedItemModel> SearchedItemModel;
};

class EpisodeItemProducedMessage final : public EpisodeMessage<>
{
public:
    EpisodeItemProducedMessage(std::shared_ptr<Data::ProducerModel> producer,
                               std::shared_ptr<SearchedItemModelInProducer> item, SharedEpisodeModel episodeModel)
        : EpisodeMessage{std::move(episodeModel)}, ProducerModel{std::move(producer)}, ItemModel{std::move(item)}
    {
    }

    const std::shared_ptr<Data::ProducerModel> ProducerModel;
    const std::shared_ptr<SearchedItemModelInProducer> ItemModel;
};

/// Comes before MessageEpisodeStarted for an episode that starts with nothing left to find.
class MessageEpisodeSolved final : public EpisodeMessage<IAnalyticsEventMessage>
{
public:
    using EpisodeMessage::EpisodeMessage;
};

/// The saved progress has moved on, and the rewards have been granted.
class MessageEpisodeSolvedAndSeasonProgressUpdated final : public EpisodeMessage<>
{
public:
    MessageEpisodeSolvedAndSeasonProgressUpdated(SharedEpisodeModel episodeModel, int newEpisodeNumberInSeason)
        : EpisodeMessage{std::move(episodeModel)}, NewEpisodeNumberInSeason{newEpisodeNumberInSeason}
    {
    }

    const int NewEpisodeNumberInSeason;
};

/// The player has gone back to the lobby. What was found stays found.
class MessageEpisodeAbandoned final : public EpisodeMessage<IAnalyticsEventMessage>
{
public:
    using EpisodeMessage::EpisodeMessage;
};

class MessageBoosterApplied final : public IAnalyticsEventMessage
{
public:
    MessageBoosterApplied(Data::BoosterType boosterType, SharedEpisodeModel episodeModel)
        : BoosterType{boosterType}, EpisodeModel{std::move(episodeModel)}
    {
    }

    const Data::BoosterType BoosterType;
    const SharedEpisodeModel EpisodeModel;
};
}
