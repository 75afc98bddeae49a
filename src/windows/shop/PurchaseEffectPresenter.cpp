/*
 * Subscribes to successful purchases and plays the receive effect for the rewards of each.
 */
#include "windows/shop/PurchaseEffectPresenter.h"

#include "windows/purchases/MessageSuccessPurchase.h"

namespace Vasker::Windows
{
void PurchaseEffectPresenter::Initialization()
{
    _listening = _broker.Receive<MessageSuccessPurchase>().Subscribe([this](const MessageSuccessPurchase& purchase) {
        _effects.PlayReceive(purchase.Rewards, {.WithBackground = true}).AddTo(_presentations);
    });
}

void PurchaseEffectPresenter::Dispose()
{
    // The listening ends first, so that no new presentation joins those being disposed of.
    _listening.Dispose();
    _presentations.Dispose();
}
}
