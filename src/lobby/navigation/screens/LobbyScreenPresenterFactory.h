/*
 * Declares the maker of screens, which joins view, model and presenter and shares ownership of the
 * presenters with its callers. Disposing the factory disposes them all, even those that a caller
 * still points to.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Container.h"
#include "lobby/navigation/LobbyFeaturesList.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "lobby/navigation/screens/LobbyScreenPresenter.h"

namespace Vasker::Lobby
{
class ILobbyScreenPresenterFactory
{
public:
    virtual ~ILobbyScreenPresenterFactory() = default;

    /// Makes the screen too. Throws ArgumentOutOfRange for a feature that has none.
    virtual std::shared_ptr<ILobbyScreenPresenter> Create(LobbyFeatureType type) = 0;
};

/// Disposes the presenters that it has made.
class LobbyScreenPresenterFactory final : public ILobbyScreenPresenterFactory, public IDisposable
{
public:
    LobbyScreenPresenterFactory(Container& container, IAssetsProvider& assets, const ILobbyHudFacade& hud)
        : _container{container}, _assets{assets}, _hud{hud}
    {
    }

    // Each call makes a new screen; none is looked up or reused.
    std::shared_ptr<ILobbyScreenPresenter> Create(LobbyFeatureType type) override;
    void Dispose() override { _presenters.Dispose(); }

private:
    // Defined in the source file, so only code there can instantiate it.
    template <class Presenter, class View, class Model>
    std::shared_ptr<ILobbyScreenPresenter> Assemble(LobbyFeatureType type);

    Container& _container;
    IAssetsProvider& _assets;
    // Supplies ScreensRoot, the parent of new screens.
    const ILobbyHudFacade& _hud;
    CompositeDisposable _presenters;
};
}
