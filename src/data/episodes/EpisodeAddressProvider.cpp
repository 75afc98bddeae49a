/*
 * Builds the name and the address of an episode's template from its season and number. A narrative
 * episode has a template of its own, and later ones share the standard templates in turn. The
 * address contains the name, so both follow the same choice.
 */
#include "data/episodes/EpisodeAddressProvider.h"

#include "core/errors/Errors.h"
#include "data/episodes/ContentEpisodeNumberProvider.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "engine/base/Log.h"

namespace Vasker::Data
{
namespace
{
bool IsClassic(const IEpisodeSettings& settings)
{
    // Also true for a class derived from EpisodeSettingsClassic.
    return dynamic_cast<const EpisodeSettingsClassic*>(&settings) != nullptr;
}
}

std::string EpisodeAddressTemplate::ClassicEpisodeTemplate(std::string_view season, int episodeContentNumber)
{
    return fmt::format("{}_{}", season, episodeContentNumber);
}

std::string EpisodeAddressTemplate::StandardEpisodeTemplate(std::string_view season, int episodeContentNumber)
{
    // The extra "s" keeps standard template 1 of a season apart from its narrative episode 1.
    return fmt::format("{}_s_{}", season, episodeContentNumber);
}

EpisodeAddressProvider::EpisodeAddressProvider(const IContentEpisodeNumberProvider& contentNumbers,
                                               const IEpisodesCountProvider& counts)
    : _contentNumbers{contentNumbers}, _counts{counts}
{
}

std::string EpisodeAddressProvider::PrefabName(const IEpisodeSettings& episodeSettings) const
{
    const std::string name = IsClassic(episodeSettings) ? ClassicName(episodeSettings) : "";
    Log::Info("[Label {}", name);
    return name;
}

std::string EpisodeAddressProvider::FullAddress(const IEpisodeSettings& episodeSettings) const
{
    // Checked first, because PrefabName would return an empty name here and the address would
    // point at no template.
    if (!IsClassic(episodeSettings))
        throw ArgumentOutOfRange{"episodeSettings"};
    // For season "forest" with 5 narrative episodes, episode 7 gives
    // "AllClassicEpisodesPrefabs/forest/forest_s_2.prefab".
    return fmt::format("{}{}/{}.prefab", Folder, episodeSettings.SeasonID(), PrefabName(episodeSettings));
}

std::string EpisodeAddressProvider::ClassicName(const IEpisodeSettings& settings) const
{
    if (settings.EpisodeNumber() <= _counts.GetNarrativeEpisodesCount(settings))
        return EpisodeAddressTemplate::ClassicEpisodeTemplate(settings.SeasonID(), settings.EpisodeNumber());
    // Past the narrative episodes there is a number to take, because the provider makes the same
    // comparison with the narrative count.
    return EpisodeAddressTemplate::StandardEpisodeTemplate(
        settings.SeasonID(), _contentNumbers.TryGetStandardEpisodeContentNumber(settings).value());
}
}
