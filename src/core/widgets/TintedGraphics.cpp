/*
 * Gathers the graphics under a node once, inactive ones included, drops those marked with
 * IgnoreButtonTint, and paints the rest on request.
 */
#include "core/widgets/TintedGraphics.h"

#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Core
{
namespace
{
const Registered<IgnoreButtonTint> Registration;
}

TintedGraphics::TintedGraphics(Node& root) : _graphics{root.GetComponentsInChildren<Graphic>(Inactive::Include)}
{
    std::erase_if(_graphics, [](const Ref<Graphic>& graphic) {
        return static_cast<bool>(graphic->HostObject().GetComponent<IgnoreButtonTint>());
    });
}

bool TintedGraphics::Contains(const Ref<Graphic>& graphic) const
{
    return std::ranges::find(_graphics, graphic) != _graphics.end();
}

void TintedGraphics::SetColor(Color color) const
{
    for (const Ref<Graphic>& graphic : _graphics)
    {
        // The list is not updated when a graphic is destroyed, so each reference is tested before
        // use.
        if (graphic)
            graphic->SetColor(color);
    }
}
}
