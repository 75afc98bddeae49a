/*
 * Answers the questions of an offer's interaction from the options it was built with, where a
 * custom action takes precedence over the plain flag.
 */
#include "windows/purchases/PurchaseInteractionBehavior.h"

#include "windows/purchases/PurchaseViewModel.h"

namespace Vasker::Windows
{
// With the default options this is true, so a purchase goes on without the server's time.
bool PurchaseInteractionBehavior::NoSyncServerTimeBehavior(PurchaseViewModel&, PurchasePayment::Type) const
{
    return !_options.IsCheckInternetStatus;
}

// A custom action replaces the default entirely; IsActive is then left to it.
void PurchaseInteractionBehavior::DisableAdsAccessModeInitBehavior(PurchaseViewModel& viewModel) const
{
    if (_options.DisableInitAction)
        _options.DisableInitAction(viewModel);
    else
        viewModel.IsActive.Set(!_options.IsDisableView);
}

void PurchaseInteractionBehavior::DisableAdsAccessModeOnClickBehavior(PurchaseViewModel& viewModel) const
{
    if (_options.DisableOnClickAction)
        _options.DisableOnClickAction(viewModel);
}

bool PurchaseInteractionBehavior::IsDisableChangeBehavior() const
{
    return _options.IsDisableView || _options.DisableInitAction || _options.DisableOnClickAction;
}
}
