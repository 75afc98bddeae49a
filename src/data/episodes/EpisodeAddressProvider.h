#pragma once

#include "data/episodes/EpisodeSettings.h"

namespace Vasker::Data
{
class IContentEpisodeNumberProvider;
class IEpisodesCountProvider;

namespace EpisodeAddressTemplate
{
std::string ClassicEpisodeTemplate(std::string_view season, int episodeContentNumber);
std::string StandardEpisodeTemplate(std::string_view season, int episodeContentNumber);
}

/// Where an episode's template is. Only an EpisodeSettingsClassic has one.
class IEpisodeAddressProvider
{
public:
    virtual ~IEpisodeAddressProvider() = default;

    /// Its name once it is loaded. Empty for other settings.
    virtual std::string PrefabName(const IEpisodeSettings& episodeSettings) const = 0;

    /// Its address in the catalogue. Throws for other settings.
    virtual std::string FullAddress(const IEpisodeSettings& episodeSettings) const = 0;
};

class EpisodeAddressProvider final : public IEpisodeAddressProvider
{
public:
    /// Where the templates of the episodes are.
    static constexpr std::string_view Folder = "AllClassicEpisodesPrefabs/";

    EpisodeAddressProvider(const IContentEpisodeNumberProvider& contentNumbers, const IEpisodesCountProvider& counts);

    std::string PrefabName(const IEpisodeSettings& episodeSettings) const override;
    std::string FullAddress(const IEpisodeSettings& episodeSettings) const override;

private:
    std::string ClassicName(const IEpisodeSettings& settings) const;

    const IContentEpisodeNumberProvider& _contentNumbers;
    const IEpisodesCountProvider& _counts;
};
}
