#pragma once

#include "data/saving/IUserDataProvider.h"
#include "data/valuables/ValuableStorage.h"
#include "engine/async/Task.h"
#include "engine/di/Injected.h"
#include "engine/text/Label.h"

namespace Vasker::Data
{
/// Shows a balance. After each change it waits a second and then counts to the new value.
///
///     <BoosterBalanceView ValuableType="Magnet" valueText="Amount"/>
template <class T>
class ValuableBalanceView : public Component
{
public:
    T ValuableType() const { return _valuableType; }

    /// Shows the balance as it was before its latest change, and counts from there at each value of `triggerToChange`.
    /// Does nothing if it has not changed since the game started.
    void ForceUpdateToPrevValue(const Observable<>& triggerToChange);

protected:
    ValuableBalanceView() = default;

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;

    ValuableStorage<T>& Storage() const { return *_storage->Data(); }
    Task<> Count(int from, int to);
    void Show(int value) const;

    Injected<IUserDataProvider<ValuableStorage<T>>> _storage{this};
    T _valuableType{};
    Ref<Label> _valueText;

    /// Where the latest count ends.
    int _currentValue = 0;
};

extern template class ValuableBalanceView<CurrencyType>;
extern template class ValuableBalanceView<BoosterType>;

class CurrencyBalanceView final : public ValuableBalanceView<CurrencyType>
{
};

class BoosterBalanceView final : public ValuableBalanceView<BoosterType>
{
};
}
