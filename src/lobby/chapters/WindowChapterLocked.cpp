/*
 * Fills the locked-chapter window from the season in its payload: header, unlock condition,
 * coming-soon mark, character and preview. The character is rented from a shared pool on opening
 * and given back by OnClosed, so the two must stay paired.
 */
#include "lobby/chapters/WindowChapterLocked.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/format.h>

namespace Vasker::Lobby
{
namespace
{
const Registered<WindowChapterLocked> Registration;
}

void WindowChapterLocked::DeclareFields(FieldList& fields)
{
    // The base declares its own fields first; without this call they would be missing from the
    // list.
    PayloadWindow::DeclareFields(fields);
    fields.Add("chapterHeader", _chapterHeader)
        .Add("unlockConditionText", _unlockConditionText)
        .Add("characterPoint", _characterPoint)
        .Add("locationPreview", _locationPreview)
        .Add("comingSoon", _comingSoon);
}

void WindowChapterLocked::OnOpening(const Payload& payload)
{
    const ISeasonData& season = *payload.SeasonData;
    _chapterHeader->SetText(
        fmt::format("Chapter {}:\n<color=#F5EE7D>{}</color>", season.Index() + 1, season.Localization()));
    // The condition is stored on the previous chapter, not on the locked one. Without a previous
    // chapter the label is left untouched.
    if (const SheetRow<ISeasonData> previous = _seasons->TryGetPrevious(season))
    {
        _unlockConditionText->SetText(fmt::format("Complete Episode {} from Chapter {}:\n\"{}\"",
                                                  previous->CompletedEpisodesToUnlockNext(), previous->Index() + 1,
                                                  previous->Localization()));
    }
    _comingSoon->SetActive(season.Status() == SeasonStatus::NotReady);

    // May be empty when the character's template is not loaded; the pool accepts an empty view
    // back.
    _character = _characters->Rent({season.Character()}, *_characterPoint);
    // The preview's asset name is built from the season's ID, so "abc" asks for "abc_preview".
    _locationPreview->SetSprite(_assets->GetAsset<Sprite>(season.ID() + "_preview"));
}
}
