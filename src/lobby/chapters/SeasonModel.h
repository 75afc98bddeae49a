/*
 * Joins a chapter's sheet row with what the player has saved for it. The row is held by the model,
 * while progress is looked up through the provider on each call, so an unlock made elsewhere shows
 * without building a new model. A chapter counts as unlocked simply because its user model exists.
 */
#pragma once

#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "data/seasons/SeasonData.h"
#include "data/sheets/ISheetDataProvider.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// A chapter, with what the player has done in it.
class ISeasonModel
{
public:
    virtual ~ISeasonModel() = default;

    virtual const SheetRow<ISeasonData>& SeasonData() const = 0;

    /// Null while the chapter is locked.
    virtual std::shared_ptr<const ISeasonUserModelReadOnlyData> UserModel() const = 0;
    // Defined once here on top of UserModel, so an implementation cannot give two answers that
    // disagree.
    bool IsSeasonUnlocked() const { return UserModel() != nullptr; }
};

class SeasonModel final : public ISeasonModel
{
public:
    class Factory final
    {
    public:
        explicit Factory(IUserDataProvider<GameProgressUserModel>& progress) : _progress{progress} {}

        std::shared_ptr<ISeasonModel> Create(SheetRow<ISeasonData> seasonData) const
        {
            return std::make_shared<SeasonModel>(std::move(seasonData), _progress);
        }

    private:
        // Handed on by reference to each model, so the provider must outlive the factory and the
        // models it made.
        IUserDataProvider<GameProgressUserModel>& _progress;
    };

    SeasonModel(SheetRow<ISeasonData> seasonData, IUserDataProvider<GameProgressUserModel>& progress)
        : _seasonData{std::move(seasonData)}, _progress{progress}
    {
    }

    const SheetRow<ISeasonData>& SeasonData() const override { return _seasonData; }

    std::shared_ptr<const ISeasonUserModelReadOnlyData> UserModel() const override
    {
        return _progress.Data()->TryGetSeasonUserModelIfUnlocked(_seasonData->GameModeType(), _seasonData->ID());
    }

private:
    SheetRow<ISeasonData> _seasonData;
    IUserDataProvider<GameProgressUserModel>& _progress;
};
}
