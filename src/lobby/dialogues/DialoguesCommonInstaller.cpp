/*
 * Binds the dialogue classes to the interfaces through which they are asked for. The sheets, user
 * data, character pool and message broker that their constructors take are not bound here, so the
 * container has to get them elsewhere.
 */
#include "lobby/dialogues/DialoguesCommonInstaller.h"

#include "engine/di/Container.h"
#include "lobby/dialogues/DialogueAssetLoaders.h"
#include "lobby/dialogues/DialogueLaunchers.h"
#include "lobby/dialogues/chat/DialogueChatPlayer.h"

namespace Vasker::Lobby
{
void DialoguesCommonInstaller::InstallBindings(Container& container)
{
    container.Bind<DialoguesAssetLoader, IDialoguesAssetLoader>();
    container.Bind<ChatPhraseBinder, IChatPhraseBinder>();
    container.Bind<ChatPhraseView::Factory>();
    container.Bind<ChatPhraseViewModel::Factory>();
    container.Bind<DialogueChatPlayer, IDialoguePlayer>();
    container.Bind<DialogueGameSceneAssetLoader, IGameSceneFeatureAssetLoader>();
    container.Bind<DialogueDataProvider, IDialogueDataProvider>();
    // One launcher serves both interfaces, so the chapter's finish and the episode's start go
    // through the same class.
    container.Bind<DialogueGameSceneLauncher, IDialogueGameSceneLauncher, IEpisodeStartFeatureLauncher>().Eager();
    container.Bind<LobbyStartDialogueProvider, ILobbyStartDialogueProvider>();
    container.Bind<EpisodeDialoguesProvider, IEpisodeDialoguesProvider>();
    container.Bind<DialogueLobbySceneAssetLoader, ILobbyFeatureAssetLoader>();
    container.Bind<DialogueLobbySceneLauncher, IDialogueLobbySceneLauncher>().Eager();
}
}
