#pragma once

#include "data/progress/EpisodeUserModel.h"

namespace Vasker::Engine
{
class JsonReader;
}

namespace Vasker::Data
{
class ISeasonUserModelReadOnlyData
{
public:
    virtual ~ISeasonUserModelReadOnlyData() = default;

    /// It comes from the save, so the tables may not have such a season.
    virtual const std::string& SeasonID() const = 0;

    /// The episode to play next; never below 1.
    virtual int EpisodeNumber() const = 0;
};

/// The saved progress of one unlocked season.
class ISeasonUserModel : public ISeasonUserModelReadOnlyData
{
public:
    virtual void SetEpisodeNumber(int episodeNumber) = 0;

    /// Moves on to the next episode and gives its number.
    virtual int CompleteEpisode() = 0;

    virtual std::shared_ptr<IEpisodeUserModel> EpisodeUserModel() const = 0;
};

class SeasonUserModelBase : public ISeasonUserModel
{
public:
    static constexpr int FirstEpisode = 1;

    const std::string& SeasonID() const final { return _seasonID; }
    int EpisodeNumber() const final { return _episodeNumber; }
    void SetEpisodeNumber(int episodeNumber) final;
    int CompleteEpisode() final;

    virtual void DeclareMembers(JsonMembers& members);
    void OnRead();

protected:
    explicit SeasonUserModelBase(std::string seasonID) : _seasonID{std::move(seasonID)} {}

private:
    std::string _seasonID;
    int _episodeNumber = FirstEpisode;
};

class SeasonUserModel final : public SeasonUserModelBase
{
public:
    explicit SeasonUserModel(std::string seasonID) : SeasonUserModelBase{std::move(seasonID)} {}
    explicit SeasonUserModel(const JsonReader& json);

    std::shared_ptr<IEpisodeUserModel> EpisodeUserModel() const override { return _episodeUserModelBase; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::shared_ptr<Data::EpisodeUserModel> _episodeUserModelBase = std::make_shared<Data::EpisodeUserModel>();
};
}
