#pragma once

#include "core/Prelude.h"
#include "engine/scene/RectTransform.h"

namespace Vasker::Core
{
/// Shrinks its node, once, when `canvasParent` is narrower for its height than `defaultAspect`.
class ScaleDownToFitPreferredRatio final : public Component
{
public:
    /// Sets the node's x and y scale, and gives them. They are never above 1.
    static Vector2 Scale(Node& transformToScale, const RectTransform& canvasParent, float designedAspect);

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;

    Ref<RectTransform> _canvasParent;
    float _defaultAspect = 9.0f / 16;
};
}
