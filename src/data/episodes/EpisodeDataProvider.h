/*
 * Tells how many rows a season has in the episode sheet, and which row belongs to a given episode.
 * The overloads that take settings, or a season and a number, aren't virtual and end in the pure
 * virtual ones, so an implementation supplies just two methods. Code that needs nothing but the
 * count can depend on the smaller base interface.
 */
#pragma once

#include "data/episodes/EpisodeData.h"
#include "data/episodes/EpisodeSettings.h"
#include "data/sheets/ISheetDataProvider.h"

#include <unordered_map>

namespace Vasker::Data
{
class IEpisodesCountProvider
{
public:
    virtual ~IEpisodesCountProvider() = default;

    virtual int GetNarrativeEpisodesCount(std::string_view season) const = 0;

    int GetNarrativeEpisodesCount(const IEpisodeSettings& settings) const
    {
        return GetNarrativeEpisodesCount(settings.SeasonID());
    }
};

/// An episode without a row, as every standard one is, gives null.
class IEpisodeDataProvider : public IEpisodesCountProvider
{
public:
    virtual SheetRow<IEpisodeData> GetEpisodeData(const SeasonEpisode& seasonEpisode) const = 0;

    SheetRow<IEpisodeData> GetEpisodeData(const IEpisodeSettings& settings) const
    {
        return GetEpisodeData(settings.SeasonEpisode());
    }

    SheetRow<IEpisodeData> GetEpisodeData(std::string season, int episode) const
    {
        return GetEpisodeData(SeasonEpisode{std::move(season), episode});
    }
};

class EpisodeDataProvider final : public IEpisodeDataProvider
{
public:
    /// Throws DuplicateKey when two rows are for the same episode.
    explicit EpisodeDataProvider(const ISheetDataProvider<EpisodeData>& sheet);

    using IEpisodeDataProvider::GetEpisodeData;
    using IEpisodeDataProvider::GetNarrativeEpisodesCount;

    // Overriding one overload hides the base's others of that name, so the using declarations
    // above are needed to call them on this class.
    int GetNarrativeEpisodesCount(std::string_view season) const override;
    SheetRow<IEpisodeData> GetEpisodeData(const SeasonEpisode& seasonEpisode) const override;

private:
    // Not owned, so it has to outlive this object; each count reads it again.
    const ISheetDataProvider<EpisodeData>& _sheet;
    std::unordered_map<SeasonEpisode, SheetRow<IEpisodeData>> _episodes;
};
}
