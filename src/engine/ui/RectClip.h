#pragma once

#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// Confines the drawing and hitting of everything below its node, sprites and colliders too, to the upright box
/// around the node's rectangle. It costs far less than a Mask.
class RectClip final : public Component
{
private:
    void AddRequiredComponents() override;
};
}
