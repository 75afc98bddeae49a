/*
 * Registers the goal slot as a scene type and declares its four references by the names that fill
 * them.
 */
#include "episode/goals/GoalViewItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<GoalViewItem> Registration;
}

void GoalViewItem::DeclareFields(FieldList& fields)
{
    fields.Add("BGRectTransform", _background)
        .Add("Icon", _icon)
        .Add("CompletionMarker", _completionMarker)
        .Add("ProgressText", _progressText);
}
}
