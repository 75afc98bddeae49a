#pragma once

#include "data/seasons/SeasonData.h"
#include "data/sheets/ISheetDataProvider.h"

namespace Vasker::Data
{
class ISeasonsCollectionsProvider;

class ISeasonDataProvider
{
public:
    virtual ~ISeasonDataProvider() = default;

    /// Throws KeyNotFound when the game mode has no such season.
    virtual SheetRow<ISeasonData> GetSeasonData(const std::string& seasonID, GameModeType gameModeType) const = 0;

    /// In the order they are played.
    virtual const std::vector<SheetRow<ISeasonData>>& All(GameModeType gameModeType) const = 0;

    /// The season before it in its own game mode; null for the first.
    virtual SheetRow<ISeasonData> TryGetPrevious(const ISeasonData& seasonData) const = 0;
    bool HasPrevious(const ISeasonData& seasonData) const { return TryGetPrevious(seasonData) != nullptr; }
};

class SeasonDataProvider final : public ISeasonDataProvider
{
public:
    explicit SeasonDataProvider(const ISeasonsCollectionsProvider& collections) : _collections{collections} {}

    SheetRow<ISeasonData> GetSeasonData(const std::string& seasonID, GameModeType gameModeType) const override;
    const std::vector<SheetRow<ISeasonData>>& All(GameModeType gameModeType) const override;
    SheetRow<ISeasonData> TryGetPrevious(const ISeasonData& seasonData) const override;

private:
    const ISeasonsCollectionsProvider& _collections;
};
}
