/*
 * Splits the lesson into two coroutines that are joined only by the opened screen: the first
 * returns it, and the second takes it over. The collaborators are held by reference, so they must
 * outlive the lesson and its run.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "lobby/navigation/screens/LobbyScreenPresenters.h"
#include "lobby/navigation/tabs/LobbyTabFactories.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/service/ITutorial.h"

namespace Vasker::Tutorials
{
/// Leads the player to the Collection screen, and there to the reward for the first collection.
class TutorialCollections final : public TutorialBase
{
public:
    static constexpr std::string_view RewardText = "You've completed your first collection. Tap to claim your reward!";

    TutorialCollections(SharedTutorialData data, const ILobbyTabRectProvider& tabs,
                        ITutorialViewRootController& overlay, const ILobbyHudFacade& hud, IMessageBrokerService& broker)
        : TutorialBase{std::move(data)}, _tabs{tabs}, _overlay{overlay}, _hud{hud}, _broker{broker}
    {
    }

    // Completes normally when the token is cancelled in either step.
    Task<> Execute(CancellationToken token) override;

private:
    using Screen = std::shared_ptr<LobbyCollectionScreenPresenter>;

    // The result is never null, as it completes only once a screen has been kept.
    Task<Screen> LeadToTheScreen(CancellationToken token);
    Task<> LeadToTheReward(Screen screen, CancellationToken token);

    const ILobbyTabRectProvider& _tabs;
    ITutorialViewRootController& _overlay;
    const ILobbyHudFacade& _hud;
    IMessageBrokerService& _broker;
};
}
