/*
 * Lets code work with a reward's slot without knowing which kind it shows. A slot is a component
 * that also implements IRewardView: a pointer click goes through its subject to whoever subscribed
 * to Clicked, carrying the slot itself. The subclasses differ only in the enum field that they
 * hold and report as a ValuableKind.
 */
#pragma once

#include "data/valuables/ValuableTypes.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vasker::Data
{
/// The slot for one kind of reward.
class IRewardView
{
public:
    virtual ~IRewardView() = default;

    /// Both are empty in a slot that shows no amount.
    virtual Ref<Node> AmountHolder() const = 0;
    virtual Ref<Label> AmountText() const = 0;

    virtual Ref<Image> ImageIcon() const = 0;
    virtual ValuableKind RewardEnumType() const = 0;
    virtual Node& HostObject() const = 0;

    /// The slot itself, at each click.
    virtual Observable<Ref<IRewardView>> Clicked() const = 0;
};

/// Base of the slots, each of which adds a field for its kind:
///
///     <BoosterRewardView BoosterType="Hint" ImageIcon="Icon" AmountHolder="Badge" AmountText="Badge/Amount"/>
class RewardView : public Component, public IRewardView, public IPointerClickHandler
{
public:
    Ref<Node> AmountHolder() const override { return _amountHolder; }
    Ref<Label> AmountText() const override { return _amountText; }
    Ref<Image> ImageIcon() const override { return _imageIcon; }
    // Overrides the interface's function with the component's. Unqualified, the call would find
    // this override again and never return.
    Node& HostObject() const override { return Component::HostObject(); }
    Observable<Ref<IRewardView>> Clicked() const override { return _clicked.AsObservable(); }

    // The pointer's data is dropped: subscribers get the slot as an IRewardView and ask it for the
    // rest.
    void OnPointerClick(const PointerEventData&) override { _clicked.OnNext(this); }

protected:
    /// An override calls it too.
    void DeclareFields(FieldList& fields) override;

private:
    Ref<Node> _amountHolder;
    Ref<Label> _amountText;
    Ref<Image> _imageIcon;
    // Outsiders get it only as an Observable, so that a click is published from here alone.
    Subject<Ref<IRewardView>> _clicked;
};

class BoosterRewardView final : public RewardView
{
public:
    ValuableKind RewardEnumType() const override { return _boosterType; }

private:
    // Private here, yet still reached through virtual calls by way of the base.
    void DeclareFields(FieldList& fields) override;

    // Stays Hint for a slot whose BoosterType is not set.
    BoosterType _boosterType = BoosterType::Hint;
};

class CurrencyRewardView final : public RewardView
{
public:
    ValuableKind RewardEnumType() const override { return _currencyType; }

private:
    void DeclareFields(FieldList& fields) override;

    CurrencyType _currencyType = CurrencyType::Coin;
};

class NoAdsRewardView final : public RewardView
{
public:
    ValuableKind RewardEnumType() const override { return _adsRewardType; }

private:
    void DeclareFields(FieldList& fields) override;

    AdsRewardType _adsRewardType = AdsRewardType::NoAdsBase;
};

class CollectionItemRewardView final : public RewardView
{
public:
    ValuableKind RewardEnumType() const override { return _collectionReward; }

private:
    void DeclareFields(FieldList& fields) override;

    CollectionRewardType _collectionReward = CollectionRewardType::CollectionItem;
};
}
