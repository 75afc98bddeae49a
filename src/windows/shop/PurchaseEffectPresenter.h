/*
 * Ties a message subscription to a start phase: the phase begins the listening, and disposal ends
 * it along with the effects.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "core/phases/StartPhases.h"
#include "engine/di/Lifecycle.h"
#include "windows/rewards/EffectsRewardsService.h"

namespace Vasker::Windows
{
/// Presents the rewards of every purchase.
class PurchaseEffectPresenter final : public IInitializable<PreloaderInitializeState>, public IDisposable
{
public:
    PurchaseEffectPresenter(IMessageBrokerService& broker, IEffectsRewardsService& effects)
        : _broker{broker}, _effects{effects}
    {
    }

    void Initialization() override;
    void Dispose() override;

private:
    IMessageBrokerService& _broker;
    IEffectsRewardsService& _effects;

    /// Replaced when the phase runs again.
    Subscription _listening;
    // Holds what the subscription has started, so that Dispose can end it too.
    CompositeDisposable _presentations;
};
}
