#pragma once

#include "data/seasons/SeasonsCollectionsProvider.h"
#include "engine/base/OrderedMap.h"
#include "lobby/chapters/SeasonLobbyBinder.h"
#include "lobby/chapters/SeasonLobbyPanelView.h"
#include "lobby/chapters/SeasonLobbyPanelViewModel.h"

#include <map>

namespace Vasker::Lobby
{
class ILobbySeasonsEntryPoint
{
public:
    virtual ~ILobbySeasonsEntryPoint() = default;

    /// Binds the chapters' panels under `root`, and shows the newest one that is unlocked.
    virtual void Initialize(Node& root) = 0;
};

class ILobbySeasonPanelsController
{
public:
    virtual ~ILobbySeasonPanelsController() = default;

    /// Scrolls only as far as it must. Completes at once for a chapter without a panel.
    virtual Task<> ScrollToEnsureVisibleFor(SheetRow<ISeasonData> season, float padding) = 0;
};

class ILobbySeasonPanelViewProvider
{
public:
    virtual ~ILobbySeasonPanelViewProvider() = default;

    /// Throws KeyNotFound for a chapter without a panel.
    virtual Ref<ISeasonLobbyPanelView> Get(const ISeasonData& season) const = 0;
};

class ILobbySeasonViewModelsProvider
{
public:
    using ViewModelsByModel = OrderedMap<std::shared_ptr<ISeasonModel>, std::shared_ptr<SeasonLobbyPanelViewModel>>;

    virtual ~ILobbySeasonViewModelsProvider() = default;

    /// In the order of their panels in the hierarchy.
    virtual const ViewModelsByModel& ViewModels() const = 0;
};

class LobbySeasonsEntryPoint final : public ILobbySeasonsEntryPoint,
                                     public ILobbySeasonPanelsController,
                                     public ILobbySeasonPanelViewProvider,
                                     public ILobbySeasonViewModelsProvider,
                                     public IDisposable
{
public:
    LobbySeasonsEntryPoint(const ISeasonsCollectionsProvider& collections, const SeasonModel::Factory& modelFactory,
                           const SeasonLobbyPanelViewModel::Factory& viewModelFactory, const SeasonLobbyBinder& binder);

    void Initialize(Node& root) override;
    Task<> ScrollToEnsureVisibleFor(SheetRow<ISeasonData> season, float padding) override;
    Ref<ISeasonLobbyPanelView> Get(const ISeasonData& season) const override;
    const ViewModelsByModel& ViewModels() const override { return _viewModels; }
    void Dispose() override;

private:
    /// Null when the panel names no chapter.
    std::shared_ptr<ISeasonModel> BindPanel(const Ref<ISeasonLobbyPanelView>& panel);

    const ISeasonsCollectionsProvider& _collections;
    const SeasonModel::Factory& _modelFactory;
    const SeasonLobbyPanelViewModel::Factory& _viewModelFactory;
    const SeasonLobbyBinder& _binder;

    Ref<Node> _root;
    std::map<std::string, Ref<ISeasonLobbyPanelView>> _panels;
    ViewModelsByModel _viewModels;
};
}
