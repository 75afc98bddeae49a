/*
 * Makes a presenter for each listed feature, closes them all, then follows the current tab and
 * swaps the open screen. The swap is done in Select, which also announces the opened screen on the
 * broker.
 */
#include "lobby/navigation/screens/LobbyScreensController.h"

#include "lobby/navigation/screens/MessageLobbyScreenSelected.h"

namespace Vasker::Lobby
{
LobbyScreensController::LobbyScreensController(const ILobbyFeaturesList& features,
                                               ILobbyScreenPresenterFactory& presenterFactory,
                                               const ICurrentLobbyTabProvider& currentTab,
                                               IMessageBrokerService& broker)
    : _features{features}, _presenterFactory{presenterFactory}, _currentTab{currentTab}, _broker{broker}
{
}

void LobbyScreensController::Initialize()
{
    for (const LobbyFeatureType feature : _features.GetOrderedFeatures())
    {
        // None is a slot without a feature, so it gets no presenter, and Select ignores it.
        if (feature != LobbyFeatureType::None)
            _presenters[feature] = _presenterFactory.Create(feature);
    }
    // Closing comes before the subscription, which may open a screen at once.
    for (const auto& [feature, presenter] : _presenters)
        presenter->Close();

    _tabChanges = _currentTab.LobbyTabModel().Subscribe(
        [this](const SharedLobbyTab& tab) { Select(tab->LobbyFeatureTypeEnum()); });
}

void LobbyScreensController::Select(LobbyFeatureType feature)
{
    if (!_presenters.contains(feature))
        return;

    if (_current)
        _current->Close();
    _current = _presenters.at(feature);
    _current->Open();
    // Looked up by feature, since `_current` may already be another screen if opening this one
    // switched tabs.
    _broker.Publish(MessageLobbyScreenSelected{.LobbyScreenPresenter = _presenters.at(feature), .Feature = feature});
}
}
