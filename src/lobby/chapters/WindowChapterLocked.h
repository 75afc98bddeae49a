#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/seasons/SeasonDataProvider.h"
#include "engine/di/Injected.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "lobby/characters/Character2DViewsPoolManager.h"
#include "windows/bases/Window.h"

namespace Vasker::Lobby
{
struct ChapterLockedPayload
{
    SheetRow<ISeasonData> SeasonData;
};

/// Shows a locked chapter, and says what opens it.
class WindowChapterLocked final : public PayloadWindow<ChapterLockedPayload>
{
private:
    void DeclareFields(FieldList& fields) override;
    void OnOpening(const Payload& payload) override;
    void OnClosed() override { _characters->Return(std::exchange(_character, nullptr)); }

    Ref<Label> _chapterHeader;
    Ref<Label> _unlockConditionText;
    Ref<Node> _characterPoint;
    Ref<Image> _locationPreview;

    /// Shown for a chapter that is not ready, which meeting the condition would not open.
    Ref<Node> _comingSoon;

    Injected<const ISeasonDataProvider> _seasons{this};
    Injected<ICharacter2DViewsPoolManager> _characters{this};
    Injected<IAssetsProvider> _assets{this};
    Ref<Character2DView> _character;
};
}
