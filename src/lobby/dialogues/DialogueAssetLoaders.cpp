/*
 * Loads what dialogues need before they are shown: the figures of the characters and the voice
 * clips of the phrases. DialoguesAssetLoader does the loading for one dialogue; the game scene and
 * lobby loaders pick the dialogues that are due and pass them on to it.
 */
#include "lobby/dialogues/DialogueAssetLoaders.h"

#include "engine/async/WhenAll.h"
#include "engine/base/Log.h"
#include "lobby/dialogues/PhrasesDefaultList.h"

namespace Vasker::Lobby
{
namespace
{
// A phrase "hello" becomes "Phrases/hello.ogg".
LoadRequest VoiceRequest(std::string_view name)
{
    return LoadRequest::CreateSinge(fmt::format("Phrases/{}.ogg", name), AssetType::AudioClip);
}
}

Task<> DialoguesAssetLoader::Preload(SharedDialogueData dialogueData)
{
    // Side by side, since neither needs the other.
    const std::vector<std::string> characters = dialogueData->AllCharacterIDs();
    Task<> figures = _characters->Preload(characters);

    // In one load with the default voices, so that a phrase without a clip of its own is no failure.
    std::vector<LoadRequest> voices;
    std::ranges::transform(dialogueData->AllPhrasesIDs(), std::back_inserter(voices), VoiceRequest);
    std::ranges::transform(PhrasesDefaultList::TempPhrases, std::back_inserter(voices), VoiceRequest);
    // Finishes when both the figures and the voices have.
    co_await WhenAll(std::move(figures), _assets.PreloadAssetsAsync(*this, std::move(voices)));
}

void DialoguesAssetLoader::ReleaseAll()
{
    // The voices are held in this object's name and the figures by the character loader, so it
    // takes both calls to let go of everything.
    _assets.ReleaseAll(*this);
    _characters->ReleaseAll();
}

Task<> DialogueGameSceneAssetLoader::Preload(SharedEpisodeSettings episodeSettings)
{
    std::vector<Task<>> loads;
    // Either may be null if nothing is due. With just the season's finish due, the list holds one
    // load; with neither, it is empty.
    for (const SharedDialogueData& dialogue : {_due.TryGetNotShownEpisodeStartDialogueData(*episodeSettings),
                                               _due.TryGetNotShownSeasonFinishDialogueData(*episodeSettings)})
    {
        if (dialogue)
            loads.push_back(Preload(dialogue));
    }
    return WhenAll(std::move(loads));
}

Task<> DialogueGameSceneAssetLoader::Preload(SharedDialogueData dialogueData)
{
    // Logged before the pointer is moved on, as it is empty afterwards.
    Log::Debug("[DialogueGameSceneAssetLoader Preload {}", dialogueData->Id());
    return _loader.Preload(std::move(dialogueData));
}

void DialogueGameSceneAssetLoader::ReleaseAll()
{
    Log::Debug("[DialogueGameSceneAssetLoader ReleaseAll ");
    _loader.ReleaseAll();
}

Task<> DialogueLobbySceneAssetLoader::Preload()
{
    // The pointer stays in scope across the await, which keeps the dialogue alive until its load
    // is done.
    if (const SharedDialogueData dialogue = _due.TryGetNotShownLobbyStartDialogueData().DialogueData)
        co_await _loader.Preload(dialogue);
}
}
