/*
 * Passes on each change of a stored balance as a RewardCurrency holding the new balance, not the
 * difference.
 */
#include "windows/purchases/ValuableChangeObserver.h"

namespace Vasker::Windows
{
void ValuableChangeObserver::Initialize()
{
    _following = _currencies.Data()->OnValuableChanged().Subscribe([this](ValuableChange<CurrencyType> change) {
        _changed.OnNext(std::make_shared<RewardCurrency>(change.Valuable, change.Balance));
    });
}
}
