/*
 * Keeps the last season handed to it, behind an interface, so that the code that sets it and the
 * code that reads it needn't know each other.
 */
#pragma once

#include "data/seasons/SeasonData.h"
#include "data/sheets/ISheetDataProvider.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILastSeasonPanelClickedProvider
{
public:
    virtual ~ILastSeasonPanelClickedProvider() = default;

    /// Null until a play button is pressed in this visit to the lobby.
    virtual SheetRow<ISeasonData> LastClickedSeason() const = 0;
    // Replaces the season kept before.
    virtual void SetLastClickedSeason(SheetRow<ISeasonData> season) = 0;
};

class LastSeasonPanelClickedProvider final : public ILastSeasonPanelClickedProvider
{
public:
    SheetRow<ISeasonData> LastClickedSeason() const override { return _season; }
    void SetLastClickedSeason(SheetRow<ISeasonData> season) override { _season = std::move(season); }

private:
    // Starts as the null row that readers get before the first set.
    SheetRow<ISeasonData> _season;
};
}
