#pragma once

#include "windows/purchases/ButtonViewModel.h"
#include "windows/purchases/PurchaseLabelViewModel.h"
#include "windows/purchases/PurchaseStrategy.h"

namespace Vasker::Windows
{
class ITextSpriteProvider;
class IValuableChangeObserver;

/// A look for an offer that can't be taken.
struct ICustomInteractableData
{
    virtual ~ICustomInteractableData() = default;
};

struct SpritesCustomInteractableData final : ICustomInteractableData
{
    SpritesCustomInteractableData(Ref<Sprite> disabledButtonSprite, Color disabledTextColor)
        : DisabledButtonSprite{std::move(disabledButtonSprite)}, DisabledTextColor{disabledTextColor}
    {
    }

    Ref<Sprite> DisabledButtonSprite;
    Color DisabledTextColor;
};

/// Drives the button of one offer, which can be pressed while the price can be paid. Everything else needs SetModel
/// first. Whoever resolves one disposes it.
class PurchaseViewModel
{
public:
    PurchaseViewModel(IPurchaseStrategyFactory& strategyFactory, const IValuableChangeObserver& valuables,
                      const IRewardedAdService& ads, const ITextSpriteProvider& textSprites);

    PurchaseViewModel& SetModel(std::shared_ptr<PurchaseModel> model);

    /// Takes the present look for the usual one, so bind the view first.
    void SetCustomInteractableBehaviour(const ICustomInteractableData& customInteractableData);

    /// "{0}" stands for the payment's icon.
    void SetText(std::string_view text, bool isLocalized, std::vector<std::string> localizationArgs = {});

    /// Puts the payment's icon before them, unless they begin with an icon.
    void SetArgumentsToLocalizationText(std::vector<std::string> localizationArgs);

    /// None when nothing was bought.
    PurchaseRequestResult PurchaseRequest();
    bool IsPurchaseAvailable(bool handleFail) const { return _strategy->IsPurchaseAvailable(handleFail); }

    /// Of the latest click, or request by the model.
    ReadOnlyReactiveProperty<PurchaseRequestResult> OnPurchaseRequestResult() const { return _result; }

    /// No balance makes the button usable again.
    void ForceDisableInteraction();
    void Dispose() { _scope.Dispose(); }

    ReactiveProperty<bool> IsActive{true};
    ReactiveProperty<bool> IsInteractable{true};
    Windows::ButtonViewModel ButtonViewModel;
    Windows::PurchaseLabelViewModel PurchaseLabelViewModel;

private:
    bool IsPaidWith(PurchasePayment::Type type) const { return _model->Payment.Value().TypeOfPayment == type; }
    std::string_view GetTextIcon() const;
    void ShowPayment(const PurchasePayment& payment);
    void FollowBalance();
    void FollowVideo(bool isReady);

    IPurchaseStrategyFactory& _strategyFactory;
    const IValuableChangeObserver& _valuables;
    const IRewardedAdService& _ads;
    const ITextSpriteProvider& _textSprites;

    std::shared_ptr<PurchaseModel> _model;
    std::unique_ptr<IPurchaseStrategy> _strategy;
    ReactiveProperty<PurchaseRequestResult> _result;
    bool _followsBalance = true;
    CompositeDisposable _scope;
};
}
