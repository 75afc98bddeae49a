/*
 * Registers the view and ties its two references to the field names "ExchangeButton" and
 * "RewardsView".
 */
#include "windows/shop/ExchangeView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<ExchangeView> Registration;
}

void ExchangeView::DeclareFields(FieldList& fields)
{
    fields.Add("ExchangeButton", _exchangeButton).Add("RewardsView", _rewardsView);
}
}
