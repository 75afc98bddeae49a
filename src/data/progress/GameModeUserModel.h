/*
 * Declares what a game mode knows about its seasons and a template that implements it for a
 * concrete season type. The interface's non-virtual helpers are built on its virtual methods, so
 * an implementation supplies just the list, the lookup and the unlocking.
 */
#pragma once

#include "data/progress/SeasonUserModel.h"

#include <string_view>

namespace Vasker::Data
{
class IEpisodeSettings;

/// The unlocked seasons of one game mode. Whoever unlocks one asks for a save.
class IGameModeUserModel
{
public:
    virtual ~IGameModeUserModel() = default;

    /// In the order they were unlocked.
    virtual std::vector<std::shared_ptr<ISeasonUserModel>> SeasonUserModels() const = 0;

    virtual std::shared_ptr<ISeasonUserModel> GetOrUnlockSeasonUserModel(std::string_view seasonID) = 0;
    std::shared_ptr<ISeasonUserModel> GetOrUnlockSeasonUserModel(const IEpisodeSettings& episodeSettings);

    /// Null while the season is locked.
    virtual std::shared_ptr<ISeasonUserModel> TryGetSeasonUserModelIfUnlocked(std::string_view seasonID) const = 0;
    bool IsSeasonUnlocked(std::string_view seasonID) const;
};

template <class TSeason>
class GameModeUserModelBase : public IGameModeUserModel
{
public:
    using IGameModeUserModel::GetOrUnlockSeasonUserModel;

    std::vector<std::shared_ptr<ISeasonUserModel>> SeasonUserModels() const final;
    // Declaring this overload hides the base's overload that takes episode settings, which is why
    // the class needs the using-declaration.
    std::shared_ptr<ISeasonUserModel> GetOrUnlockSeasonUserModel(std::string_view seasonID) final;
    std::shared_ptr<ISeasonUserModel> TryGetSeasonUserModelIfUnlocked(std::string_view seasonID) const final;

    void DeclareMembers(JsonMembers& members);

private:
    // New seasons go to the back, and GameProgressUserModel takes the last element as the latest
    // one, so the order carries meaning.
    std::vector<std::shared_ptr<TSeason>> _seasonUserModels;
};

extern template class GameModeUserModelBase<SeasonUserModel>;

class GameModeUserModel final : public GameModeUserModelBase<SeasonUserModel>
{
};

class GameModeUserModelPremium final : public GameModeUserModelBase<SeasonUserModel>
{
};
}
