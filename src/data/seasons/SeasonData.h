#pragma once

#include "data/seasons/GameModeType.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
enum class SeasonStatus
{
    InGame = 0,
    NotReady = 1
};

/// What players know as a chapter. Its number is its Index plus one.
class ISeasonData : public ISheetDataOrdered
{
public:
    /// The ID of its neighbour.
    virtual const std::string& Character() const = 0;

    /// The title, as it is shown.
    virtual const std::string& Localization() const = 0;

    virtual SeasonStatus Status() const = 0;
    virtual Data::GameModeType GameModeType() const = 0;
    virtual int CompletedEpisodesToUnlockNext() const = 0;
};

/// Both are IDs of dialogues, and may be empty.
class ISeasonWithDialogues
{
public:
    virtual ~ISeasonWithDialogues() = default;

    virtual const std::string& DialogueStart() const = 0;
    virtual const std::string& DialogueFinish() const = 0;
};

/// The columns that the seasons of every game mode have.
class SeasonSheetData : public SheetData, public ISeasonData
{
public:
    const std::string& Character() const override { return _character; }
    const std::string& Localization() const override { return _localization; }
    SeasonStatus Status() const override { return _status; }
    int CompletedEpisodesToUnlockNext() const override { return _completedEpisodesToUnlockNext; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _character;
    std::string _localization;
    SeasonStatus _status = SeasonStatus::InGame;
    int _completedEpisodesToUnlockNext = 0;
};

class SeasonClassicData final : public SeasonSheetData, public ISeasonWithDialogues
{
public:
    Data::GameModeType GameModeType() const override { return GameModeType::Classic; }
    const std::string& DialogueStart() const override { return _dialogueStart; }
    const std::string& DialogueFinish() const override { return _dialogueFinish; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _dialogueStart;
    std::string _dialogueFinish;
};

class SeasonPremiumData final : public SeasonSheetData
{
public:
    Data::GameModeType GameModeType() const override { return GameModeType::Premium; }
};
}
