/*
 * Fetches the season's episode, unlocking the season if need be, and gives it new items when the
 * validator rejects the present ones.
 */
#include "data/progress/EpisodeUserModelFactory.h"

#include "data/episodes/EpisodeSettings.h"

namespace Vasker::Data
{
std::shared_ptr<IEpisodeUserModel> EpisodeUserModelFactory::CreateEpisodeUserModel(
    const IEpisodeSettings& episodeSettings, const IEpisodeConfig& episodeItemsConfig)
{
    const auto season =
        _progress.Data()->GetOrUnlockSeasonUserModel(episodeSettings.GameModeType(), episodeSettings.SeasonID());
    const auto episode = season->EpisodeUserModel();
    if (!_validator.IsValid(episodeItemsConfig, *episode))
    {
        episode->SetEpisodeItemsUserModel(_itemsFactory.CreateNewModelWithConfig(episodeItemsConfig));
        // Requested after the replacement, so that the save can include the new items.
        _saveTrigger.RequestSave();
    }
    return episode;
}
}
