/*
 * Registers the window type and declares its rewards view as a field.
 */
#include "windows/rewards/UIWindowRewardReceiving.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<UIWindowRewardReceiving> Registration;
}

void UIWindowRewardReceiving::DeclareFields(FieldList& fields)
{
    // Without this call the base window's fields would be left out.
    Window::DeclareFields(fields);
    fields.Add("AmountableRewardsView", _rewardsView);
}
}
