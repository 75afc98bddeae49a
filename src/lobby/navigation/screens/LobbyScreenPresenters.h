/*
 * Declares the presenters that join the lobby's screen views to their models and to the services
 * they use. All four derive from LobbyScreenPresenter and override its hooks as needed: some work
 * is done at creation, some at each opening, and Home also acts on closing. Services come in as
 * references and are kept as such, so whatever builds a presenter must keep them alive longer than
 * it.
 */
#pragma once

#include "engine/async/Task.h"
#include "lobby/navigation/screens/LobbyCollectionScreenView.h"
#include "lobby/navigation/screens/LobbyDiaryScreenView.h"
#include "lobby/navigation/screens/LobbyHomeScreenModel.h"
#include "lobby/navigation/screens/LobbyHomeScreenView.h"
#include "lobby/navigation/screens/LobbyScreenPresenter.h"
#include "lobby/navigation/screens/LobbyShopScreenView.h"
#include "windows/shop/IShopContentFactory.h"

namespace Vasker::Lobby
{
class IDialogueLobbySceneLauncher;
class IDiaryContentFactory;
class ILobbyCharactersEntryPoint;
class ILobbySeasonsAttractor;
class ILobbySeasonsEntryPoint;
class ITutorialLobbyLauncher;

/// Brings the map to life. Each opening plays what is due: a dialogue, a lesson, and the call to a new chapter.
class LobbyHomeScreenPresenter final : public LobbyScreenPresenter<ILobbyHomeScreenView, ILobbyHomeScreenModel>
{
public:
    LobbyHomeScreenPresenter(Ref<ILobbyHomeScreenView> view, std::shared_ptr<ILobbyHomeScreenModel> model,
                             ILobbySeasonsEntryPoint& seasons, ILobbyCharactersEntryPoint& characters,
                             IDialogueLobbySceneLauncher& dialogues, ITutorialLobbyLauncher& tutorials,
                             ILobbySeasonsAttractor& attractor);

    void OnCreate() override;

private:
    // Starts the sequence and returns without waiting for it; the task is left with
    // CompositeDisposable.
    void OnOpen() override { PlayFeaturesAsync().AddTo(CompositeDisposable); }
    void OnClosed() override;
    Task<> PlayFeaturesAsync();

    ILobbySeasonsEntryPoint& _seasons;
    ILobbyCharactersEntryPoint& _characters;
    // Its TryPlay completes once the due dialogue has closed, or at once when none is due, so a
    // step that awaits it cannot start over an open dialogue.
    IDialogueLobbySceneLauncher& _dialogues;
    ITutorialLobbyLauncher& _tutorials;
    ILobbySeasonsAttractor& _attractor;
};

class LobbyShopScreenPresenter final : public LobbyScreenPresenter<ILobbyShopScreenView, ILobbyShopScreenModel>
{
public:
    LobbyShopScreenPresenter(Ref<ILobbyShopScreenView> view, std::shared_ptr<ILobbyShopScreenModel> model,
                             IShopContentFactory& contentFactory);

    void OnCreate() override;

private:
    IShopContentFactory& _contentFactory;
};

class LobbyCollectionScreenPresenter final
    : public LobbyScreenPresenter<ILobbyCollectionScreenView, ILobbyCollectionScreenModel>
{
public:
    LobbyCollectionScreenPresenter(Ref<ILobbyCollectionScreenView> view,
                                   std::shared_ptr<ILobbyCollectionScreenModel> model);

    // Nothing is made at creation; this presenter's own work is in OnOpen.
    void OnCreate() override {}

private:
    void OnOpen() override;
};

class LobbyDiaryScreenPresenter final : public LobbyScreenPresenter<ILobbyDiaryScreenView, ILobbyDiaryScreenModel>
{
public:
    LobbyDiaryScreenPresenter(Ref<ILobbyDiaryScreenView> view, std::shared_ptr<ILobbyDiaryScreenModel> model,
                              IDiaryContentFactory& contentFactory);

    void OnCreate() override;

private:
    IDiaryContentFactory& _contentFactory;
};
}
