/*
 * Drives a screen through its life: OnCreate first, then openings and closings, and Dispose at the
 * end. The template switches the view's scene object on and off, with empty hooks around each
 * switch for subclasses to override.
 */
#pragma once

#include "engine/di/Lifecycle.h"
#include "lobby/navigation/screens/LobbyScreenModels.h"
#include "lobby/navigation/screens/LobbyScreenView.h"

namespace Vasker::Lobby
{
class ILobbyScreenPresenter : public IDisposable
{
public:
    /// Comes once in each visit to the lobby, while the view is still active.
    virtual void OnCreate() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

template <std::derived_from<ILobbyScreenView> TView, std::derived_from<ILobbyScreenModel> TModel>
class LobbyScreenPresenter : public ILobbyScreenPresenter
{
public:
    void Open() override
    {
        // Comes before the switch, for work that should be done by the time the view appears.
        OnBeforeOpen();
        View->SceneObject().SetActive(true);
        OnOpen();
    }

    void Close() override
    {
        // The last hook that runs before the view is switched off.
        OnBeforeClosed();
        View->SceneObject().SetActive(false);
        OnClosed();
    }

    void Dispose() override
    {
        // Ends the subscriptions before OnDisposed, so none of them is active when the hook
        // releases other things.
        CompositeDisposable.Dispose();
        OnDisposed();
    }

    const Ref<TView> View;
    const std::shared_ptr<TModel> Model;

protected:
    LobbyScreenPresenter(Ref<TView> view, std::shared_ptr<TModel> model)
        : View{std::move(view)}, Model{std::move(model)}
    {
    }

    virtual void OnBeforeOpen() {}
    virtual void OnOpen() {}
    virtual void OnBeforeClosed() {}
    virtual void OnClosed() {}
    virtual void OnDisposed() {}

    /// Ends with the lobby, not when the screen closes.
    Vasker::Engine::CompositeDisposable CompositeDisposable;
};
}
