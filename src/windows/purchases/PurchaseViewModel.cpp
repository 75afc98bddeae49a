/*
 * Ties one offer's model to the state its button and label show. SetModel creates the strategy and
 * subscribes to the payment, the balances, the video's readiness and the requests to buy. Changes
 * in the first three update the caption or whether the button can be pressed, while a request goes
 * to the strategy and its result is published. The subscriptions share one scope, which the next
 * SetModel clears.
 */
#include "windows/purchases/PurchaseViewModel.h"

#include "windows/purchases/TextSpriteProvider.h"
#include "windows/purchases/ValuableChangeObserver.h"

#include <fmt/core.h>

namespace Vasker::Windows
{
namespace
{
// "Buy {0}" gets the icon in place of the braces, and a text without them comes back unchanged.
// The format is known only at run time, so a malformed one throws here; a literal brace has to be
// doubled.
std::string WithIcon(std::string_view format, std::string_view icon)
{
    return fmt::format(fmt::runtime(format), icon);
}
}

PurchaseViewModel::PurchaseViewModel(IPurchaseStrategyFactory& strategyFactory,
                                     const IValuableChangeObserver& valuables, const IRewardedAdService& ads,
                                     const ITextSpriteProvider& textSprites)
    : _strategyFactory{strategyFactory}, _valuables{valuables}, _ads{ads}, _textSprites{textSprites}
{
}

PurchaseViewModel& PurchaseViewModel::SetModel(std::shared_ptr<PurchaseModel> model)
{
    // With an earlier model's subscriptions, one click would buy twice.
    _scope.Clear();
    // The strategy keeps a reference to the model, which stays alive because _model takes it over
    // on the next line. The model must not be null.
    _strategy = _strategyFactory.Create(*this, *model);
    _model = std::move(model);
    ButtonViewModel.SetButtonActive(true);
    PurchaseLabelViewModel.IsActive.Set(true);

    // The handlers use both _strategy and _model, so the subscriptions come after the two are set.
    _model->Payment.Subscribe([this](const PurchasePayment& payment) { ShowPayment(payment); }).AddTo(_scope);
    _valuables.OnValuableChanged().Subscribe([this] { FollowBalance(); }).AddTo(_scope);
    _ads.RewardedVideoReady().Subscribe([this](bool isReady) { FollowVideo(isReady); }).AddTo(_scope);
    // A click and a request by the model take the same path, so both are checked and reported
    // alike.
    for (const Observable<>& requests : {ButtonViewModel.OnClickExecute(), _model->PurchaseRequested()})
        requests.Subscribe([this] { _result.Set(PurchaseRequest()); }).AddTo(_scope);
    return *this;
}

void PurchaseViewModel::SetCustomInteractableBehaviour(const ICustomInteractableData& customInteractableData)
{
    // Any other kind of data is ignored, and the look stays as it was.
    const auto* look = dynamic_cast<const SpritesCustomInteractableData*>(&customInteractableData);
    if (!look)
        return;

    // Copies the disabled look and the present one, so the caller's data needn't outlive this
    // call.
    const auto show = [this, disabled = *look, sprite = ButtonViewModel.ButtonSprite().Value(),
                       color = PurchaseLabelViewModel.Color.Value()](bool isInteractable) {
        const std::string_view icon =
            isInteractable ? GetTextIcon() : _textSprites.GetDisabledTextSprite(GetTextIcon());
        PurchaseLabelViewModel.Text.Set(WithIcon(_model->Payment.Value().LocalizationKey, icon));
        ButtonViewModel.SetButtonSprite(isInteractable ? sprite : disabled.DisabledButtonSprite);
        PurchaseLabelViewModel.Color.Set(isInteractable ? color : disabled.DisabledTextColor);
    };
    // Ends with the scope, so the custom look has to be set again after another SetModel.
    ButtonViewModel.IsInteractable().Subscribe(show).AddTo(_scope);
}

void PurchaseViewModel::SetText(std::string_view text, bool isLocalized, std::vector<std::string> localizationArgs)
{
    // The flag and the arguments go in before the text, as the view reads them when the text
    // arrives.
    PurchaseLabelViewModel.IsLocalized = isLocalized;
    // An empty list keeps the earlier arguments.
    if (!localizationArgs.empty())
        PurchaseLabelViewModel.LocalizationArgs = std::move(localizationArgs);
    // Forced, because the text may be the same while its arguments have changed.
    PurchaseLabelViewModel.Text.SetAndForceNotify(WithIcon(text, GetTextIcon()));
}

void PurchaseViewModel::SetArgumentsToLocalizationText(std::vector<std::string> localizationArgs)
{
    const bool beginsWithIcon = !localizationArgs.empty() && _textSprites.IsTextSprite(localizationArgs.front());
    // For a coin price, the argument "100" becomes the coin's tag followed by "100". A free offer
    // has no icon, so its arguments stay as given.
    if (const std::string_view icon = GetTextIcon(); !beginsWithIcon && !icon.empty())
        localizationArgs.emplace(localizationArgs.begin(), icon);
    PurchaseLabelViewModel.LocalizationArgs = std::move(localizationArgs);
    PurchaseLabelViewModel.Text.SetAndForceNotify(PurchaseLabelViewModel.Text.Value());
}

PurchaseRequestResult PurchaseViewModel::PurchaseRequest()
{
    // Checked anew at each request, since the balance may have fallen since the button was last
    // updated.
    return IsPurchaseAvailable(true) ? _strategy->PurchaseRequest() : PurchaseRequestResult::None;
}

void PurchaseViewModel::ForceDisableInteraction()
{
    // Without this, the next change of a balance could turn the button on again through
    // FollowBalance.
    _followsBalance = false;
    ButtonViewModel.SetInteractable(false);
}

std::string_view PurchaseViewModel::GetTextIcon() const
{
    const std::optional<RewardCurrency>& price = _model->Payment.Value().SpendCurrency;
    if (IsPaidWith(PurchasePayment::Type::Currency) && price)
        return _textSprites.GetTextSprite(price->CurrencyType());
    // Empty for a free offer, and for a currency payment without a price.
    return IsPaidWith(PurchasePayment::Type::Ad) ? _textSprites.GetAdTextSprite() : std::string_view{};
}

void PurchaseViewModel::ShowPayment(const PurchasePayment& payment)
{
    if (IsPaidWith(PurchasePayment::Type::Currency) && !IsPurchaseAvailable(false))
        ButtonViewModel.SetInteractable(false);
    if (!payment.LocalizationKey.empty())
        SetText(payment.LocalizationKey, true);
}

void PurchaseViewModel::FollowBalance()
{
    // The kind of payment is tested at each change rather than on subscribing, since the model's
    // payment can change while the subscription lasts.
    if (_followsBalance && IsPaidWith(PurchasePayment::Type::Currency))
        ButtonViewModel.SetInteractable(IsPurchaseAvailable(false));
}

void PurchaseViewModel::FollowVideo(bool isReady)
{
    if (IsPaidWith(PurchasePayment::Type::Ad))
        ButtonViewModel.SetInteractable(isReady);
}
}
