/*
 * Turns changes in the saved items into progress counts, broker messages and save requests. The
 * constructor flattens the single items and those in producers into one list, and Initialize
 * counts it by ID, subscribes to it and checks whether anything is left. From then on a find goes
 * through OnFound and a release through OnProduced, until Dispose silences both.
 */
#include "episode/model/EpisodeModel.h"

#include "data/progress/EpisodeUserModelFactory.h"
#include "engine/base/ScopeExit.h"
#include "episode/model/EpisodeMessages.h"

#include <algorithm>

namespace Vasker::Episode
{
EpisodeModel::EpisodeModel(std::shared_ptr<IEpisodeUserModel> userModel, SharedEpisodeSettings settings,
                           IMessageBrokerService& broker, ISaveTriggerProvider& saveTrigger)
    : _userModel{std::move(userModel)}, _settings{std::move(settings)}, _broker{broker}, _saveTrigger{saveTrigger},
      _savedItems{_userModel->EpisodeItemsUserModel()}
{
    std::ranges::copy(_savedItems->SingleSearchedItemModels(), std::back_inserter(_items));
    for (const auto& producer : _savedItems->ProducerModels())
        std::ranges::copy(producer->ItemsInside(), std::back_inserter(_items));
}

std::span<const std::shared_ptr<ISearchedItemModel>> EpisodeModel::ItemModelsIncludingInProducers() const
{
    return _items;
}

void EpisodeModel::Initialize()
{
    // Counting comes first, because OnFound looks up its entry with at(), which throws for an ID
    // that was not counted.
    CountItems();
    WatchItems();
    CheckIfAllFound();
}

void EpisodeModel::Dispose()
{
    _watching.Dispose();
    _progresses.Dispose();
}

template <Message T>
void EpisodeModel::Publish(const T& message)
{
    // A receiver of an earlier message may have ended the episode.
    if (!_watching.IsDisposed())
        _broker.Publish(message);
}

void EpisodeModel::CountItems()
{
    OrderedMap<std::string, Progress> counts;
    for (const auto& item : _items)
    {
        // Items with the same ID share one goal: three of them with one already found give Current
        // 1 and Target 3.
        Progress& count = counts[item->ID()];
        ++count.Target;
        count.Current += item->IsSearchedItemFound().Value() ? 1 : 0;
    }

    _progresses.Clear();
    for (const auto& [id, count] : counts)
        _progresses.Set(id, count);
}

void EpisodeModel::WatchItems()
{
    // Ends the subscriptions of an earlier call, or each find would be counted twice.
    _watching.Clear();
    for (const auto& item : _items)
    {
        const Observable<bool> found = item->IsSearchedItemFound().Changes().Where(std::identity{});
        found.Subscribe([this, &item] { OnFound(item); }).AddTo(_watching);
    }
    for (const auto& producer : _savedItems->ProducerModels())
    {
        const auto report = [this, &producer](const ProducedItem& produced) { OnProduced(producer, produced); };
        producer->Produced().Subscribe(report).AddTo(_watching);
    }
}

void EpisodeModel::OnFound(const std::shared_ptr<ISearchedItemModel>& item)
{
    // Declared before `save` and so destroyed after it: the model survives the save request even
    // if a receiver drops the last other reference.
    const SharedEpisodeModel self = shared_from_this();

    // The find is saved also when a receiver fails.
    const ScopeExit save{[this] { _saveTrigger.RequestSave(); }};
    const Progress progress = WithIncrementedCurrentValue(_progresses.Entries().at(item->ID()));
    // Stored before anything is published, so a receiver that reads Progresses already sees 2 of 3
    // where it was 1 of 3.
    _progresses.Set(item->ID(), progress);
    Publish(MessageItemProgressUpdated{item, progress, self});
    Publish(MessageItemFound{item, self});
    CheckIfAllFound();
}

void EpisodeModel::OnProduced(const std::shared_ptr<ProducerModel>& producer, const ProducedItem& produced)
{
    const SharedEpisodeModel self = shared_from_this();
    const ScopeExit save{[this] { _saveTrigger.RequestSave(); }};
    Publish(EpisodeItemProducedMessage{producer, produced.Item, self});
}

void EpisodeModel::CheckIfAllFound()
{
    if (IsSolved(*this))
        Publish(MessageEpisodeSolved{shared_from_this()});
}

bool IsSolved(const IEpisodeModel& episode)
{
    // all_of holds for an empty range, so an episode without entries counts as solved, and so does
    // one that is not initialized yet.
    return std::ranges::all_of(episode.Progresses().Entries(),
                               [](const auto& entry) { return entry.second.IsCompleted(); });
}

SharedEpisodeModel EpisodeModelFactory::Create(const IEpisodeConfig& config, SharedEpisodeSettings settings) const
{
    if (settings->GameModeType() > GameModeType::Premium)
        return nullptr;
    // Has to come before `settings` is moved away in the next line.
    auto userModel = _userModels.CreateEpisodeUserModel(*settings, config);
    return std::make_shared<EpisodeModel>(std::move(userModel), std::move(settings), _broker, _saveTrigger);
}
}
