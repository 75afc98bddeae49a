#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sorted.h"

namespace Vasker::Engine
{
enum class CanvasMode
{
    /// Fills the screen, in a world of its own where a unit is a screen pixel.
    Overlay,
    /// Fills its camera's view, in the world's units.
    Camera,
    /// Stays where it is put.
    World
};

/// Has the graphics of its node and of all below it drawn. They are hit if the node has a GraphicRaycaster.
/// A canvas that is disabled hides everything there.
class Canvas final : public Sorted
{
public:
    /// A canvas that fills the screen is at least this large on either axis.
    static constexpr Vector2 DesignSize{1080, 1920};

    /// Counts only for a root canvas: one with no other above it.
    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);

    /// The root canvas's own camera while that runs, else the main one; empty for an overlay and when there is none.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);

    /// Whether a nested canvas sorts by its own layer and order and not by its place in the one above.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overridesSorting);

    /// The outermost canvas above it, or itself.
    const Canvas& RootCanvas() const;

    /// Screen pixels to one unit of the root canvas.
    float ScaleFactor() const;

    /// From the world that it stands in to screen pixels.
    Affine WorldToScreenMap() const;

private:
    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnFieldsChanged() override;
    void Awake() override { FillScreen(); }
    void OnEnable() override;
    void OnParentChanged() override { FillScreen(); }
    void OnMoved() override { FillScreen(); }

    void FillScreen();

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    bool _overridesSorting = false;
    bool _isFilling = false;
};
}
