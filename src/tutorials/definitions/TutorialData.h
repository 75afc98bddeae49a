#pragma once

#include "data/sheets/SheetData.h"
#include "lobby/ports/Tutorials.h"
#include "tutorials/definitions/TutorialTriggers.h"

namespace Vasker::Tutorials
{
/// A row of the lessons' table.
class TutorialData final : public SheetData
{
public:
    /// A note for whoever edits the table.
    const std::string& Scene() const { return _scene; }
    Lobby::TutorialType TutorialType() const { return _tutorialType; }

    /// Null when the row has none.
    const std::shared_ptr<const ITutorialTrigger>& Trigger() const { return _trigger; }
    const std::string& DefaultText() const { return _defaultText; }

    /// Of lessons that are due together, the lowest goes first.
    int Order() const { return _order; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _scene;
    Lobby::TutorialType _tutorialType{};
    std::shared_ptr<const ITutorialTrigger> _trigger;
    std::string _defaultText;
    int _order = 0;
};
}
