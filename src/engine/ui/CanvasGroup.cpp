/*
 * Clamps a group's fade and answers whether a node may respond, by climbing from the node through
 * its parents until an enabled, locked group turns up or the root is passed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
const Registered<CanvasGroup> Registration;
}

bool CanvasGroup::AllowsInteraction(const Node& node)
{
    const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->_isInteractable)
        return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::SetAlpha(float alpha)
{
    // Values read from fields come through here too, so 1.5 ends up as 1.
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::DeclareFields(FieldList& fields)
{
    fields.Add("alpha", _alpha).Add("interactable", _isInteractable).Add("blocksRaycasts", _blocksRaycasts);
}
}
