/*
 * Registers the booster view as a component type and ties its parts to the field names through
 * which they are set.
 */
#include "episode/boosters/BoosterView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<BoosterView> Registration;
}

void BoosterView::DeclareFields(FieldList& fields)
{
    fields.Add("Button", _button)
        .Add("AmountHolder", _amountHolder)
        .Add("AmountText", _amountText)
        .Add("Icon", _icon)
        .Add("Plus", _plus)
        .Add("FreeMarker", _freeMarker)
        .Add("Effects", _effects);
}
}
