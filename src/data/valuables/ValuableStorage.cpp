/*
 * Keeps a balance for each valuable and tells watchers of its changes. A balance that is missing
 * is created on first use, through AddNewValuableIfNotExists. ChangeAmount refuses to overspend,
 * brings the sum into range, and then updates the balance, the history and the event stream in
 * that order. The Try methods unwrap a ValuableKind and pass a match on to the typed methods.
 */
#include "data/valuables/ValuableStorage.h"

#include "data/valuables/Amounts.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
namespace
{
template <class T>
std::string DottedName()
{
    return "Modules.Valuables." + TypeName<T>();
}

template <class T>
std::optional<T> AsOwnType(ValuableKind valuable)
{
    if (const T* own = std::get_if<T>(&valuable))
        return *own;

    // The visit serves only to name the enumeration that was given; the value itself is ignored.
    const std::string given = std::visit([]<class Other>(Other) { return DottedName<Other>(); }, valuable);
    Log::Error("Valuable {0}  does not match. {1}.", given, DottedName<T>());
    return std::nullopt;
}
}

template <class T>
int ValuableStorage<T>::GetAmount(T valuable)
{
    return BalanceOf(valuable).Value();
}

template <class T>
ReadOnlyReactiveProperty<int> ValuableStorage<T>::GetReactiveProperty(T valuable)
{
    return BalanceOf(valuable);
}

template <class T>
void ValuableStorage<T>::ChangeAmount(T valuable, int amount)
{
    // The first change becomes the opening balance, so 5 gives 5 and -5 gives 0. It is entered
    // neither in the history nor in the event stream.
    if (AddNewValuableIfNotExists(valuable, amount))
    {
        Log::Warning("Valuable {0} {1} does not exist. {2} method has called instead.", DottedName<T>(),
                     NameOf(valuable), "AddNewValuable");
        return;
    }

    ReactiveProperty<int>& balance = BalanceOf(valuable);
    const int before = balance.Value();
    // Summed in 64 bits, where two ints cannot overflow. With 2147483647 held and 1 added, the sum
    // is 2147483648, the clamp returns it to 2147483647, and the history gets 0 instead of 1.
    const std::int64_t sum = std::int64_t{before} + amount;
    if (sum < 0)
        return;

    const int after = ClampAmount(sum);
    balance.Set(after);
    _changeOperations[valuable].push_back(after - before);
    // A watcher may have changed the balance again, and the last event must not be stale.
    _valuableChanged.OnNext({valuable, balance.Value()});
}

template <class T>
bool ValuableStorage<T>::AddNewValuableIfNotExists(T valuable, int amount)
{
    if (HasValuable(valuable))
        return false;
    AddNewValuable(valuable, amount);
    return true;
}

template <class T>
std::optional<std::vector<int>> ValuableStorage<T>::HasAmountHistoryOnThisSession(T valuable) const
{
    // Looked up with find, since operator[] would leave an empty history behind for a valuable
    // that was merely asked about.
    const auto found = _changeOperations.find(valuable);
    return found != _changeOperations.end() ? std::optional{found->second} : std::nullopt;
}

template <class T>
void ValuableStorage<T>::TryChangeAmount(ValuableKind valuable, int amount)
{
    if (const std::optional<T> own = AsOwnType<T>(valuable))
        ChangeAmount(*own, amount);
}

template <class T>
std::optional<ReadOnlyReactiveProperty<int>> ValuableStorage<T>::TryGetReactiveProperty(ValuableKind valuable)
{
    const std::optional<T> own = AsOwnType<T>(valuable);
    return own ? std::optional{GetReactiveProperty(*own)} : std::nullopt;
}

template <class T>
void ValuableStorage<T>::DeclareMembers(JsonMembers& members)
{
    // The history is not declared here, so it is not saved.
    members.Add("amounts", _amounts).Add("OnValuableChanged", _valuableChanged);
}

// Brings loaded balances back into the range that ChangeAmount relies on. With -50 in the save, a
// reward of 20 would sum to -30 and be turned away; after this the balance is 0 and the reward
// gives 20.
template <class T>
void ValuableStorage<T>::OnRead()
{
    // A balance below 0 would refuse every reward smaller than its debt.
    for (auto& [valuable, balance] : _amounts)
        balance.Set(ClampAmount(balance.Value()));
}

template <class T>
bool ValuableStorage<T>::HasValuable(T valuable) const
{
    return _amounts.contains(static_cast<int>(valuable));
}

template <class T>
void ValuableStorage<T>::AddNewValuable(T valuable, int amount)
{
    _amounts.try_emplace(static_cast<int>(valuable), ClampAmount(amount));
}

// Creates a missing balance as 0, so at() always finds an entry. Even a plain GetAmount can
// therefore add one to what is saved.
template <class T>
ReactiveProperty<int>& ValuableStorage<T>::BalanceOf(T valuable)
{
    if (AddNewValuableIfNotExists(valuable, 0))
        Log::Warning("Valuable {0} {1} does not exist. {2} method has called.", DottedName<T>(), NameOf(valuable),
                     "AddNewValuable");
    return _amounts.at(static_cast<int>(valuable));
}

// The method bodies are in this file and the header declares these two as extern, so a storage for
// another enumeration needs its own line in both places.
template class ValuableStorage<CurrencyType>;
template class ValuableStorage<BoosterType>;
}
