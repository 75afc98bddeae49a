/*
 * Keeps a label in step with a stored balance. Waking shows the balance at once, and later changes
 * go through Count, which waits, then steps the label by way of Show. ForceUpdateToPrevValue puts
 * the label back by one change and counts again on a trigger; it must come after Awake, whose own
 * Show would overwrite it.
 */
#include "data/views/ValuableBalanceView.h"

#include "engine/animation/Tween.h"
#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Data
{
namespace
{
const Registered<CurrencyBalanceView> CurrencyRegistration;
const Registered<BoosterBalanceView> BoosterRegistration;

constexpr Seconds CountDelay = 1s;
constexpr Seconds CountDuration = 0.5s;
}

template <class T>
void ValuableBalanceView<T>::ForceUpdateToPrevValue(const Observable<>& triggerToChange)
{
    const std::optional<std::vector<int>> history = Storage().HasAmountHistoryOnThisSession(_valuableType);
    if (!history || history->empty())
        return;

    // The last entry is taken as a signed change: a balance of 120 after +20 shows 100, and one of
    // 90 after -30 shows 120.
    const int before = Storage().GetAmount(_valuableType) - history->back();
    Show(before);
    // The start is fixed now, but the end is read when the trigger comes, so changes made in
    // between are counted too.
    triggerToChange.Subscribe([this, before] { Count(before, Storage().GetAmount(_valuableType)).AddTo(Lifetime()); })
        .AddTo(Lifetime());
}

template <class T>
void ValuableBalanceView<T>::DeclareFields(FieldList& fields)
{
    fields.Add("ValuableType", _valuableType).Add("valueText", _valueText);
}

template <class T>
void ValuableBalanceView<T>::Awake()
{
    const ReadOnlyReactiveProperty<int> balance = Storage().GetReactiveProperty(_valuableType);
    _currentValue = balance.Value();
    Show(_currentValue);

    // Counts may overlap. All take equally long, so the latest has the last word.
    balance.Changes()
        .Subscribe([this](int value) { Count(std::exchange(_currentValue, value), value).AddTo(Lifetime()); })
        .AddTo(Lifetime());
}

template <class T>
Task<> ValuableBalanceView<T>::Count(int from, int to)
{
    co_await Delay(CountDelay, TimeKind::Real);
    co_await TweenValue(from, to, CountDuration, [this](int value) { Show(value); }).WithEase(Ease::Linear);
}

template <class T>
void ValuableBalanceView<T>::Show(int value) const
{
    _valueText->SetText(std::to_string(value));
}

// The templates' bodies are in this file and the header declares these two extern, so a further
// type needs its line in both places.
template class ValuableBalanceView<CurrencyType>;
template class ValuableBalanceView<BoosterType>;
}
