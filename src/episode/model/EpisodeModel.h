/*
 * Ties one episode's saved state to the rest of the game. The model shares ownership of the user
 * model and the settings, but holds the broker and the save trigger by reference, so those two
 * must outlive it. The factory hands its own two references on to the models it creates. A model
 * reports nothing until Initialize is called.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "data/progress/EpisodeUserModel.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "episode/model/IEpisodeModel.h"

namespace Vasker::Data
{
class IEpisodeConfig;
class IEpisodeUserModelFactory;
}

namespace Vasker::Episode
{
/// Counts the finds, reports them and every release on the broker, and has each of them saved.
class EpisodeModel final : public IEpisodeModel, public std::enable_shared_from_this<EpisodeModel>
{
public:
    // The object must be owned by a shared_ptr before Initialize, since shared_from_this throws
    // std::bad_weak_ptr otherwise.
    EpisodeModel(std::shared_ptr<IEpisodeUserModel> userModel, SharedEpisodeSettings settings,
                 IMessageBrokerService& broker, ISaveTriggerProvider& saveTrigger);

    const SharedEpisodeSettings& EpisodeSettings() const override { return _settings; }
    std::span<const std::shared_ptr<ISearchedItemModel>> ItemModelsIncludingInProducers() const override;
    IEpisodeUserModel& EpisodeUserModel() const override { return *_userModel; }
    ItemProgresses Progresses() const override { return _progresses; }
    void Initialize() override;
    void Dispose() override;

private:
    void CountItems();
    void WatchItems();
    void OnFound(const std::shared_ptr<ISearchedItemModel>& item);
    void OnProduced(const std::shared_ptr<ProducerModel>& producer, const ProducedItem& produced);
    void CheckIfAllFound();

    // Defined in the .cpp, so it can be used only there.
    template <Message T>
    void Publish(const T& message);

    std::shared_ptr<IEpisodeUserModel> _userModel;
    SharedEpisodeSettings _settings;
    IMessageBrokerService& _broker;
    ISaveTriggerProvider& _saveTrigger;

    /// Kept, because the save lets go of it when the episode is completed.
    std::shared_ptr<IEpisodeItemsUserModel> _savedItems;
    // Filled by the constructor alone. The subscriptions in _watching refer to its elements, so
    // adding or removing one while they live could leave them dangling.
    std::vector<std::shared_ptr<ISearchedItemModel>> _items;
    ReactiveDictionary<std::string, Progress> _progresses;
    // Doubles as the mark of an ended episode: Dispose disposes of it, which Publish checks, while
    // WatchItems only clears it.
    CompositeDisposable _watching;
};

class IEpisodeModelFactory
{
public:
    virtual ~IEpisodeModelFactory() = default;

    /// Goes on from the saved state if that fits `config`. Null for a game mode beyond Premium.
    virtual SharedEpisodeModel Create(const IEpisodeConfig& config, SharedEpisodeSettings settings) const = 0;
};

class EpisodeModelFactory final : public IEpisodeModelFactory
{
public:
    EpisodeModelFactory(IEpisodeUserModelFactory& userModels, IMessageBrokerService& broker,
                        ISaveTriggerProvider& saveTrigger)
        : _userModels{userModels}, _broker{broker}, _saveTrigger{saveTrigger}
    {
    }

    SharedEpisodeModel Create(const IEpisodeConfig& config, SharedEpisodeSettings settings) const override;

private:
    IEpisodeUserModelFactory& _userModels;
    IMessageBrokerService& _broker;
    ISaveTriggerProvider& _saveTrigger;
};
}
