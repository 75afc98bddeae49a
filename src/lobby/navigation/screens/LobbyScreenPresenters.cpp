/*
 * Fills in what each lobby screen does at the stages of its life. Home sets up the seasons and the
 * characters when it is created, Shop and Diary have a factory build their content at that point,
 * and Collection acts on each opening instead. The services are held by reference, so they must
 * outlive the presenters.
 */
#include "lobby/navigation/screens/LobbyScreenPresenters.h"

#include "lobby/chapters/LobbySeasonsAttractor.h"
#include "lobby/chapters/LobbySeasonsEntryPoint.h"
#include "lobby/collections/CollectionsView.h"
#include "lobby/dialogues/DialogueLaunchers.h"
#include "lobby/diary/IDiaryContentFactory.h"
#include "lobby/map/LobbyCharactersEntryPoint.h"
#include "lobby/ports/Tutorials.h"

namespace Vasker::Lobby
{
LobbyHomeScreenPresenter::LobbyHomeScreenPresenter(Ref<ILobbyHomeScreenView> view,
                                                   std::shared_ptr<ILobbyHomeScreenModel> model,
                                                   ILobbySeasonsEntryPoint& seasons,
                                                   ILobbyCharactersEntryPoint& characters,
                                                   IDialogueLobbySceneLauncher& dialogues,
                                                   ITutorialLobbyLauncher& tutorials, ILobbySeasonsAttractor& attractor)
    : LobbyScreenPresenter{std::move(view), std::move(model)}, _seasons{seasons}, _characters{characters},
      _dialogues{dialogues}, _tutorials{tutorials}, _attractor{attractor}
{
}

void LobbyHomeScreenPresenter::OnCreate()
{
    // Goes first because the characters are then searched for under the same root, and any that
    // the seasons add must already be there.
    _seasons.Initialize(View->Root().Transform());
    _characters.Initialize(*View);
}

void LobbyHomeScreenPresenter::OnClosed()
{
    // Runs after the view is switched off, so an attraction doesn't outlast the screen.
    _attractor.ForceHideAttraction();
}

// Runs the features in turn: each co_await completes before the next line starts, so dialogue and
// tutorial don't overlap and the attraction comes last. An exception from either one skips the
// rest.
Task<> LobbyHomeScreenPresenter::PlayFeaturesAsync()
{
    co_await _dialogues.TryPlay();
    co_await _tutorials.TryLaunch();
    _attractor.TryAttract();
}

LobbyShopScreenPresenter::LobbyShopScreenPresenter(Ref<ILobbyShopScreenView> view,
                                                   std::shared_ptr<ILobbyShopScreenModel> model,
                                                   IShopContentFactory& contentFactory)
    : LobbyScreenPresenter{std::move(view), std::move(model)}, _contentFactory{contentFactory}
{
}

void LobbyShopScreenPresenter::OnCreate()
{
    // Done at creation rather than in OnOpen, so reopening the screen doesn't build the content
    // again.
    _contentFactory.Create(View->Root().Transform());
}

LobbyCollectionScreenPresenter::LobbyCollectionScreenPresenter(Ref<ILobbyCollectionScreenView> view,
                                                               std::shared_ptr<ILobbyCollectionScreenModel> model)
    : LobbyScreenPresenter{std::move(view), std::move(model)}
{
}

void LobbyCollectionScreenPresenter::OnOpen()
{
    // Comes after the scene object is activated, at every opening. The object must have a
    // CollectionsView.
    View->SceneObject().GetComponent<CollectionsView>()->OnOpening();
}

LobbyDiaryScreenPresenter::LobbyDiaryScreenPresenter(Ref<ILobbyDiaryScreenView> view,
                                                     std::shared_ptr<ILobbyDiaryScreenModel> model,
                                                     IDiaryContentFactory& contentFactory)
    : LobbyScreenPresenter{std::move(view), std::move(model)}, _contentFactory{contentFactory}
{
}

void LobbyDiaryScreenPresenter::OnCreate()
{
    // Passes the scene object itself, as the diary's view has no root to offer, unlike the shop's.
    _contentFactory.Create(View->SceneObject());
}
}
