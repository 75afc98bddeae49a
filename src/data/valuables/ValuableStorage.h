#pragma once

#include "data/valuables/ValuableTypes.h"
#include "engine/base/OrderedMap.h"
#include "engine/reactive/ReactiveProperty.h"

#include <map>
#include <optional>
#include <vector>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// A storage of any kind of valuable. One that it does not keep is logged as an error, and nothing is done.
class IValuableStorage
{
public:
    virtual ~IValuableStorage() = default;

    virtual void TryChangeAmount(ValuableKind valuable, int amount) = 0;
    virtual std::optional<ReadOnlyReactiveProperty<int>> TryGetReactiveProperty(ValuableKind valuable) = 0;
};

template <class T>
struct ValuableChange
{
    T Valuable;
    int Balance;

    bool operator==(const ValuableChange&) const = default;
};

/// The player's balances of CurrencyType or BoosterType, none of which is ever below 0. Whoever changes one asks for
/// a save. Using a valuable that has no balance yet creates it, with a warning.
template <class T>
class ValuableStorage final : public IValuableStorage
{
public:
    int GetAmount(T valuable);
    ReadOnlyReactiveProperty<int> GetReactiveProperty(T valuable);

    /// Spending more than there is does nothing and tells nobody, so look at the balance first.
    void ChangeAmount(T valuable, int amount);

    /// True when the balance is new.
    bool AddNewValuableIfNotExists(T valuable, int amount);

    /// What ChangeAmount has added since the game started, oldest first; nothing before the first change.
    std::optional<std::vector<int>> HasAmountHistoryOnThisSession(T valuable) const;

    /// Every change that was applied, also one of 0, once the balance's own watchers know of it.
    Observable<ValuableChange<T>> OnValuableChanged() const { return _valuableChanged.AsObservable(); }

    void TryChangeAmount(ValuableKind valuable, int amount) override;
    std::optional<ReadOnlyReactiveProperty<int>> TryGetReactiveProperty(ValuableKind valuable) override;

    void DeclareMembers(JsonMembers& members);
    void OnRead();

private:
    bool HasValuable(T valuable) const;
    void AddNewValuable(T valuable, int amount);
    ReactiveProperty<int>& BalanceOf(T valuable);

    /// By number, so that a valuable which only another version of the game knows stays in the save.
    OrderedMap<int, ReactiveProperty<int>> _amounts;
    std::map<T, std::vector<int>> _changeOperations;
    Subject<ValuableChange<T>> _valuableChanged;
};

extern template class ValuableStorage<CurrencyType>;
extern template class ValuableStorage<BoosterType>;
}
