/*
 * Connects an offer's views to its view-models. The kind of view decides which part is bound: a
 * text button gets the whole PurchaseViewModel, a plain text view its label part, a plain button
 * its button part. BindAll is the usual way in, setting the model and then binding the view.
 */
#pragma once

#include "core/views/ViewInterfaces.h"
#include "windows/purchases/PurchaseViewModel.h"

namespace Vasker::Windows
{
/// The bindings end with the view, which the view-model must outlive. The view's own colour and sprite are what the
/// view-model starts with.
namespace Binder
{
void Bind(ITextButtonView& view, PurchaseViewModel& viewModel);
void Bind(ITextView& view, PurchaseLabelViewModel& viewModel);
void Bind(IButtonView& view, ButtonViewModel& viewModel);
}

// Inline, so that code in Vasker::Windows calls these helpers without naming the namespace.
inline namespace PurchaseButtonViewModelExtensions
{
inline void BindView(PurchaseViewModel& viewModel, ITextButtonView& view)
{
    Binder::Bind(view, viewModel);
}

inline void BindView(PurchaseViewModel& viewModel, ITextView& view)
{
    Binder::Bind(view, viewModel.PurchaseLabelViewModel);
}

inline void BindView(PurchaseViewModel& viewModel, IButtonView& view)
{
    Binder::Bind(view, viewModel.ButtonViewModel);
}
}

inline namespace PurchaseModelExtensions
{
inline PurchaseViewModel& BindViewModel(std::shared_ptr<PurchaseModel> model, PurchaseViewModel& viewModel)
{
    return viewModel.SetModel(std::move(model));
}

// A custom disabled look goes on after this call, since SetCustomInteractableBehaviour reads both
// the model's payment and the look that the binding brought.
inline void BindAll(std::shared_ptr<PurchaseModel> model, PurchaseViewModel& viewModel, ITextButtonView& view)
{
    BindView(BindViewModel(std::move(model), viewModel), view);
}

// Must not be given null: PurchaseStrategy calls the behaviour without a check.
inline void SetInteractionBehavior(PurchaseModel& model, std::shared_ptr<const IPurchaseInteractionBehavior> behavior)
{
    model.InteractionBehavior = std::move(behavior);
}
}
}
