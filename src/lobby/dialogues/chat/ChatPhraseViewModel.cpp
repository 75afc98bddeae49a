/*
 * Turns a phrase into the values that a bubble shows, and animates the bubble's scale. The
 * speaker's ID decides the side, and its row in the character sheet the name, figure and colour.
 */
#include "lobby/dialogues/chat/ChatPhraseViewModel.h"

#include "engine/animation/Tween.h"
#include "engine/base/ScopeExit.h"

namespace Vasker::Lobby
{
namespace
{
constexpr std::string_view Heroine = "alice";
constexpr Color StrangersColor{0.79f, 0.72f, 0.61f, 1};
constexpr Seconds AppearTime{0.35};
}

std::shared_ptr<ChatPhraseViewModel> ChatPhraseViewModel::Factory::Create(const PhraseData& phraseData) const
{
    const auto viewModel = std::make_shared<ChatPhraseViewModel>();
    viewModel->PhraseText.Set(phraseData.Text());
    // Only alice stays on the left; another ID, even an unknown one, is flipped to the right.
    viewModel->IsFlipped.Set(phraseData.CharacterID() != Heroine);
    // Stays in place for a speaker without a row; otherwise the row's colour replaces it below.
    viewModel->Color.Set(StrangersColor);

    const SheetRows<CharacterSheetData>& characters = _characters.SheetData();
    if (const auto speaker = characters.find(phraseData.CharacterID()); speaker != characters.end())
    {
        viewModel->CharacterModel.Set(Lobby::CharacterModel{{phraseData.CharacterID()}, phraseData.Emotion()});
        viewModel->CharacterNameText.Set(speaker->second->Name());
        viewModel->Color.Set(speaker->second->ChatColor());
    }
    return viewModel;
}

Task<> ChatPhraseViewModel::PlayAppear(CancellationToken token)
{
    const auto setScale = [this](Vector3 scale) { BubbleContainerScale.Set(scale); };
    // Set up before the wait so that a cancelled tween is covered too: a skip at scale 0.4 still
    // ends at 1.
    const ScopeExit fullSize{[setScale] { setScale(Vector3{1}); }};
    co_await TweenValue(Vector3{0}, Vector3{1}, AppearTime, setScale).WithEase(Ease::OutBack).PlayAsync(token);
}
}
