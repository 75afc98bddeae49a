/*
 * Shows one offer as a component that holds a button and a rewards view. It hands them out through
 * two interfaces, one for the code that sets up an offer and one for what needs the owner of a
 * text button.
 */
#pragma once

#include "core/views/TextButtonView.h"
#include "data/views/AmountableRewardsView.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// One offer: what it gives, and the button with its price.
class IExchangeView
{
public:
    virtual ~IExchangeView() = default;

    virtual TextButtonView& ExchangeButton() const = 0;
    virtual AmountableRewardsView& RewardsView() const = 0;

    /// Ends when the view is destroyed.
    virtual CompositeDisposable& Disposable() = 0;
    virtual Node& HostObject() const = 0;
};

class ExchangeView final : public Component, public IExchangeView, public ITextButtonViewOwner
{
public:
    TextButtonView& ExchangeButton() const override { return *_exchangeButton; }
    AmountableRewardsView& RewardsView() const override { return *_rewardsView; }
    CompositeDisposable& Disposable() override { return Lifetime(); }
    // The qualified name reaches the version in Component; without it, the method would call
    // itself endlessly.
    Node& HostObject() const override { return Component::HostObject(); }

    ITextButtonView& View() override { return *_exchangeButton; }
    Node& Transform() const override { return HostObject(); }

private:
    void DeclareFields(FieldList& fields) override;

    // Set through DeclareFields. Both references must be filled before the getters run, since
    // those dereference them.
    Ref<TextButtonView> _exchangeButton;
    Ref<AmountableRewardsView> _rewardsView;
};
}
