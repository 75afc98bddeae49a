/*
 * Keeps an outermost canvas stretched over the screen, in units of the design size. A change of
 * mode, camera, fields or viewer leads to FillScreen, which works out the size and placement
 * afresh. Nested canvases are not placed here and take their mode and camera from the root.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
const Registered<Canvas> Registration;

Viewer& TheViewer()
{
    return CurrentEngine().Rendering().Viewing();
}
}

void Canvas::SetMode(CanvasMode mode)
{
    _mode = mode;
    // On a change to World this returns at once, so the node stays where it was last placed.
    FillScreen();
}

Ref<Camera> Canvas::WorldCamera() const
{
    const Canvas& root = RootCanvas();
    if (root._mode == CanvasMode::Overlay)
        return nullptr;
    // A camera that is unset or not running gives way to the viewer's main one.
    return root._camera && root._camera->IsRunning() ? root._camera : TheViewer().MainCamera();
}

void Canvas::SetWorldCamera(Ref<Camera> camera)
{
    _camera = std::move(camera);
    FillScreen();
}

void Canvas::SetOverrideSorting(bool overridesSorting)
{
    _overridesSorting = overridesSorting;
    InvalidateOrder();
}

const Canvas& Canvas::RootCanvas() const
{
    // Starting at the parent keeps the canvas from finding itself. The recursion ends at a canvas
    // with none above it.
    const Node* parent = Transform().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const
{
    // Pixels per canvas unit. Taking the axis's length, not its y, keeps the result right for a
    // rotated canvas.
    return glm::length((WorldToScreenMap() * RootCanvas().Transform().LocalToWorld()).AxisY);
}

Affine Canvas::WorldToScreenMap() const
{
    if (RootCanvas()._mode == CanvasMode::Overlay)
        return {};
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreenMap() : TheViewer().WorldToScreenMap();
}

void Canvas::DeclareFields(FieldList& fields)
{
    Sorted::DeclareFields(fields);
    fields.Add("mode", _mode).Add("camera", _camera).Add("overrideSorting", _overridesSorting);
}

void Canvas::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<RectTransform>();
}

void Canvas::OnFieldsChanged()
{
    // Loaded fields bypass the setters, so their follow-up work is done here.
    InvalidateOrder();
    FillScreen();
}

void Canvas::OnEnable()
{
    Transform().WatchMoves();
    TheViewer().Changed().Subscribe([this] { FillScreen(); }).AddTo(WhileRunning());
    FillScreen();
}

void Canvas::FillScreen()
{
    Node& node = Transform();
    // The flag stops a call that arrives while the changes below are being made.
    if (_isFilling || _mode == CanvasMode::World || !node.IsActiveInHierarchy() || &RootCanvas() != this)
        return;
    _isFilling = true;
    const ScopeExit done{[this] { _isFilling = false; }};

    const Vector2 screen = TheViewer().ScreenSize();
    // The smaller ratio keeps the whole design area visible. A 1000 by 2000 design on a 1000 by
    // 1000 screen gives 0.5, and the canvas becomes 2000 by 2000 units.
    const float pixelsPerUnit = std::min(screen.x / DesignSize.x, screen.y / DesignSize.y);
    const Affine screenToWorld = WorldToScreenMap().Inverse();
    // World units per canvas unit: 0.5 pixels per unit at 0.01 world units per pixel make 0.005.
    const float scale = pixelsPerUnit * screenToWorld.AxisY.y;
    const Vector3 outer = node.Parent() ? node.Parent()->WorldScale() : Vector3{1};

    // The node is placed by the screen's centre, so its pivot must be its middle.
    node.Rectangle()->SetPivot(Vector2{0.5f});
    node.Rectangle()->SetSize(screen / pixelsPerUnit);
    // In one change, so that everything under the canvas is marked out of date once.
    const Vector3 center{screenToWorld.Apply(screen * 0.5f), node.Position().z};
    // World position and rotation are converted to the parent's terms, and its scale is divided
    // out, so the canvas covers the screen wherever it hangs.
    node.SetLocalPlacement(node.LocalPositionOf(center), node.LocalRotationOf(0),
                           {DivideOrZero(scale, outer.x), DivideOrZero(scale, outer.y), DivideOrZero(scale, outer.z)});
}
}
