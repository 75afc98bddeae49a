/*
 * Declares the entry point through which an episode's saved state is obtained for play. The
 * implementation joins four services: the progress holds the state, the validator judges it
 * against the config, the items factory replaces what does not fit, and the save trigger is told
 * of the replacement.
 */
#pragma once

#include "data/progress/EpisodeItemsUserModelFactory.h"
#include "data/progress/EpisodeUserModelWithConfigValidator.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"

namespace Vasker::Data
{
class IEpisodeUserModelFactory
{
public:
    virtual ~IEpisodeUserModelFactory() = default;

    /// The season's current episode as the player left it, which unlocks the season. A state that does not fit the
    /// template is replaced by a fresh one, and saved.
    virtual std::shared_ptr<IEpisodeUserModel> CreateEpisodeUserModel(const IEpisodeSettings& episodeSettings,
                                                                      const IEpisodeConfig& episodeItemsConfig) = 0;
};

// Keeps no episode of its own, so each call works on the progress as it is then.
class EpisodeUserModelFactory final : public IEpisodeUserModelFactory
{
public:
    // Stores references only, so all four services must outlive the factory.
    EpisodeUserModelFactory(const IEpisodeUserModelWithConfigValidator& validator,
                            const IEpisodeItemsUserModelFactory& itemsFactory,
                            const IUserDataProvider<GameProgressUserModel>& progress, ISaveTriggerProvider& saveTrigger)
        : _validator{validator}, _itemsFactory{itemsFactory}, _progress{progress}, _saveTrigger{saveTrigger}
    {
    }

    std::shared_ptr<IEpisodeUserModel> CreateEpisodeUserModel(const IEpisodeSettings& episodeSettings,
                                                              const IEpisodeConfig& episodeItemsConfig) override;

private:
    const IEpisodeUserModelWithConfigValidator& _validator;
    const IEpisodeItemsUserModelFactory& _itemsFactory;
    // Const covers the provider alone: the progress reached through Data() is changed when a
    // season is unlocked.
    const IUserDataProvider<GameProgressUserModel>& _progress;
    ISaveTriggerProvider& _saveTrigger;
};
}
