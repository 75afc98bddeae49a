#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Vasker::Engine
{
class Scene;

/// Shows the world around its node, without perspective, on the whole screen. The node's turn and scale do not count.
///
/// Screen points are pixels and viewport points are fractions of the screen, both from its lower left corner.
class Camera final : public Component
{
public:
    static constexpr float DefaultSize = 5;

    /// The first camera of `scene` that is switched on, also while the scene still sleeps; empty when there is none.
    static Ref<Camera> MainOf(const Scene& scene);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }

    /// The screen's width over its height.
    float Aspect() const;

    /// The box around what it sees of the world.
    Rect View() const;

    Vector2 WorldToScreen(Vector2 point) const;
    Vector2 ScreenToWorld(Vector2 point) const;
    Vector2 WorldToViewport(Vector2 point) const;
    Vector2 ViewportToWorld(Vector2 point) const;

    Affine WorldToScreenMap() const;

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { SetOrthographicSize(_orthographicSize); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    float _orthographicSize = DefaultSize;
    Color _clearColor{0, 0, 0, 1};
};
}
