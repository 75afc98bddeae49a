/*
 * Connects purchase views to their view models. The subscriptions are kept in the view's own
 * Disposable and end with it, but they capture both sides by reference, so a view model must
 * outlive the bindings made to it.
 */
#include "windows/purchases/Binder.h"

#include "engine/base/Log.h"

namespace Vasker::Windows
{
void Binder::Bind(ITextButtonView& view, PurchaseViewModel& viewModel)
{
    Bind(view, viewModel.PurchaseLabelViewModel);
    Bind(view, viewModel.ButtonViewModel);
    viewModel.IsActive.Subscribe([&view](bool isActive) { view.SetActive(isActive); }).AddTo(view.Disposable());
}

void Binder::Bind(ITextView& view, PurchaseLabelViewModel& viewModel)
{
    // An empty text leaves the view as it is. The localisation flag and arguments are read at the
    // moment the text arrives, so they have to be set before it.
    const auto showText = [&view, &viewModel](const std::string& text) {
        if (!text.empty())
            LogFailureOf([&] { view.SetText(text, viewModel.IsLocalized, viewModel.LocalizationArgs); });
    };
    viewModel.Text.Subscribe(showText).AddTo(view.Disposable());

    // The view's colour goes to the model first, so the model starts from the template's look; the
    // sprite below is treated alike.
    viewModel.Color.SetAndForceNotify(view.CurrentColor());
    viewModel.Color.Changes().Subscribe([&view](Color color) { view.SetTextColor(color); }).AddTo(view.Disposable());
}

void Binder::Bind(IButtonView& view, ButtonViewModel& viewModel)
{
    CompositeDisposable& scope = view.Disposable();
    viewModel.IsActive().Subscribe([&view](bool isActive) { view.SetButtonActive(isActive); }).AddTo(scope);
    viewModel.IsInteractable().Subscribe([&view](bool canPress) { view.SetInteractable(canPress); }).AddTo(scope);
    view.OnClickExecute().Subscribe([&viewModel] { viewModel.OnClick(); }).AddTo(scope);

    const auto showSprite = [&view](const Ref<Sprite>& sprite) {
        if (sprite)
            view.SetButtonSprite(sprite);
    };
    viewModel.SetButtonSprite(view.Sprite());
    viewModel.ButtonSprite().Changes().Subscribe(showSprite).AddTo(scope);
}
}
