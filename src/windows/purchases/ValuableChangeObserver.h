/*
 * Lets others watch currency balances without knowing the storage. Changes flow from the storage
 * through the observer's own subject, starting with Initialize and ending with Dispose.
 */
#pragma once

#include "data/rewards/Reward.h"
#include "data/saving/IUserDataProvider.h"
#include "data/valuables/ValuableStorage.h"
#include "engine/di/Lifecycle.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class IValuableChangeObserver
{
public:
    virtual ~IValuableChangeObserver() = default;

    /// A currency with its new balance, at each change.
    virtual Observable<std::shared_ptr<const AReward>> OnValuableChanged() const = 0;
};

class ValuableChangeObserver final : public IValuableChangeObserver, public IContainerInitializable, public IDisposable
{
public:
    explicit ValuableChangeObserver(const IUserDataProvider<ValuableStorage<CurrencyType>>& currencies)
        : _currencies{currencies}
    {
    }

    // Can be subscribed to before Initialize, as the subject exists from the start.
    Observable<std::shared_ptr<const AReward>> OnValuableChanged() const override { return _changed.AsObservable(); }
    void Initialize() override;
    void Dispose() override { _following.Dispose(); }

private:
    const IUserDataProvider<ValuableStorage<CurrencyType>>& _currencies;
    Subject<std::shared_ptr<const AReward>> _changed;
    // Its handler captures this object, so it must be ended before the object goes.
    Subscription _following;
};
}
