/*
 * Works the shop through its views on the screen: it finds the offer whose reward is of the wanted
 * kind, presses that offer's button and waits for the outcome. Offers are looked up anew on each
 * call, so none is held between calls. Balances come from the user data, not from the screen.
 */
#include "playtest/Shopper.h"

#include "data/saving/IUserDataProvider.h"
#include "data/valuables/ValuableStorage.h"
#include "data/views/RewardView.h"
#include "windows/rewards/UIWindowRewardReceiving.h"
#include "windows/root/TouchLocker.h"

#include <fmt/core.h>

namespace Vasker::Playtest
{
using namespace Windows;

Ref<ExchangeView> Shopper::OfferOf(ValuableKind kind) const
{
    for (const Ref<ExchangeView>& offer : _player.FindAll<ExchangeView>())
    {
        if (offer->RewardsView().HostObject().GetComponentInChildren<IRewardView>()->RewardEnumType() == kind)
            return offer;
    }
    return nullptr;
}

void Shopper::Take(ValuableKind kind)
{
    const Ref<ExchangeView> offer = OfferOf(kind);
    if (!offer)
        throw Stuck{fmt::format("The shop does not offer \"{}\"", KindName(kind))};
    _player.Press(&offer->ExchangeButton().HostObject());
}

void Shopper::WaitUntilServed()
{
    _player.WaitFor("the shop to have served", [this] {
        return !_player.Service<ITouchLocker>().IsLocked() && !_player.Find<UIWindowRewardReceiving>();
    });
}

int Shopper::Balance(ValuableKind kind) const
{
    // Boosters and currencies have separate storages, so the type held in the variant picks which
    // one is read.
    if (const auto* booster = std::get_if<BoosterType>(&kind))
        return _player.Service<IUserDataProvider<ValuableStorage<BoosterType>>>().Data()->GetAmount(*booster);
    return _player.Service<IUserDataProvider<ValuableStorage<CurrencyType>>>().Data()->GetAmount(
        std::get<CurrencyType>(kind));
}
}
