#pragma once

#include "engine/scene/Node.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The ring with which a hint points something out. It keeps its template's size in the world, however the thing is
/// scaled, and also while that is still growing out of its producer.
class CircleHintView final : public Component, public ILateUpdatable
{
public:
    /// Becomes a child of `view`, at `offset` in its space.
    void Surround(Node& view, Vector2 offset);

private:
    void Awake() override { _worldScale = Transform().LocalScale(); }
    void LateUpdate() override { KeepSize(); }
    void KeepSize();

    Vector3 _worldScale{1};
};
}
