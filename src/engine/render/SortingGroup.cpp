/*
 * Adds a flag for sorting at the root to the inherited layer and order, and reports the order as
 * stale whenever the flag is set.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<SortingGroup> Registration;
}

void SortingGroup::SetSortAtRoot(bool sortsAtRoot)
{
    _sortsAtRoot = sortsAtRoot;
    InvalidateOrder();
}

void SortingGroup::DeclareFields(FieldList& fields)
{
    Sorted::DeclareFields(fields);
    fields.Add("sortAtRoot", _sortsAtRoot);
}
}
