/*
 * Declares how dialogue assets are preloaded and released for a scene. The game scene loader and
 * the lobby loader each pair a provider of due dialogues with a dialogue loader that they reach
 * through its interface.
 */
#pragma once

#include "lobby/characters/CharacterAssetLoaders.h"
#include "lobby/dialogues/DueDialoguesProviders.h"

namespace Vasker::Lobby
{
class IDialoguesAssetLoader
{
public:
    virtual ~IDialoguesAssetLoader() = default;

    /// Its characters, then its voices.
    virtual Task<> Preload(SharedDialogueData dialogueData) = 0;

    /// Of every dialogue, whichever scene it was loaded for.
    virtual void ReleaseAll() = 0;
};

class DialoguesAssetLoader final : public IDialoguesAssetLoader, public IAssetsHolder
{
public:
    DialoguesAssetLoader(IAssetsProvider& assets, std::shared_ptr<ICharacters2DAssetsLoaderTransient> characters)
        : _assets{assets}, _characters{std::move(characters)}
    {
    }

    Task<> Preload(SharedDialogueData dialogueData) override;
    void ReleaseAll() override;

private:
    // Held by reference, so the provider has to outlive this loader, while the character loader is
    // co-owned through its shared pointer.
    IAssetsProvider& _assets;
    std::shared_ptr<ICharacters2DAssetsLoaderTransient> _characters;
};

/// Loads the dialogues that are due before and after an episode.
class DialogueGameSceneAssetLoader final : public IGameSceneFeatureAssetLoader
{
public:
    DialogueGameSceneAssetLoader(IDialoguesAssetLoader& loader, const IEpisodeDialoguesProvider& due)
        : _loader{loader}, _due{due}
    {
    }

    Task<> Preload(SharedEpisodeSettings episodeSettings) override;
    // Takes a dialogue directly, where the override above starts from episode settings.
    Task<> Preload(SharedDialogueData dialogueData);
    void ReleaseAll() override;

private:
    IDialoguesAssetLoader& _loader;
    const IEpisodeDialoguesProvider& _due;
};

/// Loads a chapter's opening dialogue while it is due.
class DialogueLobbySceneAssetLoader final : public ILobbyFeatureAssetLoader
{
public:
    DialogueLobbySceneAssetLoader(IDialoguesAssetLoader& loader, const ILobbyStartDialogueProvider& due)
        : _loader{loader}, _due{due}
    {
    }

    Task<> Preload() override;
    // Since the loader lets go of every dialogue, this also drops those preloaded for a game scene
    // when both share one loader.
    void ReleaseAll() override { _loader.ReleaseAll(); }

private:
    IDialoguesAssetLoader& _loader;
    const ILobbyStartDialogueProvider& _due;
};
}
