/*
 * Declares the controller that holds the screens' presenters and ties them to the current tab.
 * Initialize must run first; until then the map is empty and no tab change is heard. Dispose ends
 * the listening but closes no screen.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "engine/base/OrderedMap.h"
#include "lobby/navigation/screens/LobbyScreenPresenterFactory.h"
#include "lobby/navigation/tabs/LobbyTabsController.h"

namespace Vasker::Lobby
{
class ILobbyScreensController
{
public:
    virtual ~ILobbyScreensController() = default;
};

/// Makes the screens, and keeps open only that of the tab that is on.
class LobbyScreensController final : public ILobbyScreensController, public IContainerInitializable, public IDisposable
{
public:
    LobbyScreensController(const ILobbyFeaturesList& features, ILobbyScreenPresenterFactory& presenterFactory,
                           const ICurrentLobbyTabProvider& currentTab, IMessageBrokerService& broker);

    void Initialize() override;
    void Dispose() override { _tabChanges.Dispose(); }

private:
    void Select(LobbyFeatureType feature);

    const ILobbyFeaturesList& _features;
    ILobbyScreenPresenterFactory& _presenterFactory;
    const ICurrentLobbyTabProvider& _currentTab;
    IMessageBrokerService& _broker;

    OrderedMap<LobbyFeatureType, std::shared_ptr<ILobbyScreenPresenter>> _presenters;
    // Null until the first selection; afterwards it shares a presenter held in `_presenters`.
    std::shared_ptr<ILobbyScreenPresenter> _current;
    // Its callback captures `this`, so it must not outlive the controller.
    Subscription _tabChanges;
};
}
