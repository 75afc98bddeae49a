#pragma once

#include "data/episodes/SeasonEpisode.h"
#include "data/seasons/GameModeType.h"

#include <memory>

namespace Vasker::Data
{
/// A season's narrative episodes have a row and a template each. The standard ones follow them without end.
enum class EpisodeType
{
    Narrative = 0,
    Standard = 1
};

/// Which episode is being played, or is about to be. All numbers count from 1.
class IEpisodeSettings
{
public:
    virtual ~IEpisodeSettings() = default;

    virtual const std::string& SeasonID() const = 0;
    virtual int EpisodeNumber() const = 0;
    virtual int SeasonNumber() const = 0;

    /// Among the season's episodes of the same type.
    virtual int EpisodeNumberInType() const = 0;

    virtual Data::GameModeType GameModeType() const = 0;
    virtual Data::EpisodeType EpisodeType() const = 0;
    Data::SeasonEpisode SeasonEpisode() const { return {SeasonID(), EpisodeNumber()}; }
    virtual std::string ToString() const = 0;
};

/// How messages, payloads and models keep settings. A function that only reads them takes a reference.
using SharedEpisodeSettings = std::shared_ptr<const IEpisodeSettings>;

class EpisodeSettingsClassic final : public IEpisodeSettings
{
public:
    EpisodeSettingsClassic(std::string season, int episodeNumber, Data::EpisodeType episodeType, int seasonOrderNumber,
                           int episodeNumberInType);

    const std::string& SeasonID() const override { return _seasonID; }
    int EpisodeNumber() const override { return _episodeNumber; }
    int SeasonNumber() const override { return _seasonNumber; }
    int EpisodeNumberInType() const override { return _episodeNumberInType; }
    Data::GameModeType GameModeType() const override { return GameModeType::Classic; }
    Data::EpisodeType EpisodeType() const override { return _episodeType; }
    std::string ToString() const override;

private:
    std::string _seasonID;
    int _episodeNumber;
    int _seasonNumber;
    int _episodeNumberInType;
    Data::EpisodeType _episodeType;
};
}
