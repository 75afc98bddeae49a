#pragma once

#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// While it runs, pointers hit the graphics of the canvas on its node. A nested canvas needs one of its own.
class GraphicRaycaster final : public Component
{
private:
    void AddRequiredComponents() override;
};
}
