/*
 * Ties the scene to the screen: it draws each frame, reads frames back, and answers which nodes
 * lie under a point. Drawing has two halves. Compose refreshes the order and paints it into the
 * batcher without GL, and Submit sends the batcher through the pipeline. The pipeline is made on
 * first need, either in spare time or by Submit, and textures announced before that wait in a
 * list. Pointer queries share the draw order with the frames and refresh it themselves, so they
 * also work between frames.
 */
#include "engine/render/Renderer.h"

#include "engine/async/FrameLoop.h"
#include "engine/device/Display.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/HitTest.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapes.h"
#include "engine/render/gl/GlPipeline.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
// The rectangle comes before the collider and the collider before the sprite. A node with none of
// them has an empty box.
Rect LocalBoundsOf(const Node& node)
{
    if (const RectTransform* rectangle = node.Rectangle())
        return rectangle->LocalRect();
    if (const Ref<BoxCollider2D> collider = node.GetComponent<BoxCollider2D>())
        return collider->LocalBounds();
    const Ref<SpriteRenderer> renderer = node.GetComponent<SpriteRenderer>();
    return renderer ? renderer->LocalBounds() : Rect{};
}
}

Renderer::Renderer(FrameLoop& frames, IDisplay& display, const SceneManager& scenes,
                   std::vector<std::string> sortingLayers, std::filesystem::path programCache)
    : _display{display}, _programCache{std::move(programCache)}, _sortingLayers{std::move(sortingLayers)},
      _viewer{display, scenes}, _order{std::make_unique<DrawOrder>(scenes, _viewer)},
      _batcher{std::make_unique<Batcher>()}, _shapes{std::make_unique<SpriteShapes>()}
{
    // Both callbacks capture `this`, so their subscriptions are held in _frameWork and must not
    // outlive the renderer.
    frames.On(FramePhase::Input, [this] { _viewer.CheckScreenSize(); }).AddTo(_frameWork);
    frames.On(FramePhase::Draw, [this] { DrawFrame(); }).AddTo(_frameWork);
}

// Defined here because destroying the unique_ptr members needs the complete types included above.
Renderer::~Renderer() = default;

std::vector<Ref<Node>> Renderer::NodesAt(Vector2 screenPoint)
{
    std::vector<Ref<Node>> nodes;
    CollectNodesAt(screenPoint, nodes);
    return nodes;
}

void Renderer::CollectNodesAt(Vector2 screenPoint, std::vector<Ref<Node>>& nodes)
{
    _viewer.NoteLooking(Sight::Pointing);
    RefreshOrder();
    nodes.clear();
    // Runs from the end, since what is drawn last lies on top. The test comes before the
    // decrement, which lets an unsigned index stop at 0.
    for (std::size_t index = _order->Hittable().size(); index-- > 0;)
    {
        const Ref<Node> node = HitTest(*_order, _order->Items()[_order->Hittable()[index]], screenPoint);
        // A node can own several items, such as a collider and a graphic. It is listed once, at
        // its topmost place.
        if (node && std::ranges::find(nodes, node) == nodes.end())
            nodes.push_back(node);
    }
}

// Gives the first node that CollectNodesAt would list, but stops there.
Ref<Node> Renderer::TopNodeAt(Vector2 screenPoint)
{
    _viewer.NoteLooking(Sight::Pointing);
    RefreshOrder();
    for (std::size_t index = _order->Hittable().size(); index-- > 0;)
    {
        if (Node* node = HitTest(*_order, _order->Items()[_order->Hittable()[index]], screenPoint))
            return node;
    }
    return nullptr;
}

Affine Renderer::WorldToScreen(const Node& node) const
{
    // A node under a canvas is placed by the canvas's own map, any other by the viewer's.
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreenMap() : _viewer.WorldToScreenMap();
}

Rect Renderer::ScreenRectOf(const Node& node)
{
    _viewer.NoteLooking(Sight::Everywhere);
    return (WorldToScreen(node) * node.LocalToWorld()).Apply(LocalBoundsOf(node));
}

Pixels Renderer::Capture()
{
    // Capture draws a frame of its own and reads it back without presenting it. Submit's result
    // says where in the target the picture begins.
    Compose();
    return GlPipeline::Read({Submit(), _viewer.ScreenSize()});
}

void Renderer::InvalidateOrder()
{
    _order->Invalidate();
}

void Renderer::RefreshOrder()
{
    // The size may have changed since the Input phase, and a query can come at any time in
    // between.
    _viewer.CheckScreenSize();
    _order->Refresh();
}

void Renderer::Prepare(const std::shared_ptr<Texture>& texture)
{
    if (_pipeline && _display.IsVisible())
        _pipeline->Prepare(*texture);
    else
    {
        // Without frames the list would only grow.
        std::erase_if(_unprepared, [](const std::weak_ptr<Texture>& waiting) { return waiting.expired(); });
        // Held weakly, so waiting here does not keep a texture alive.
        _unprepared.push_back(texture);
    }
}

bool Renderer::UseSpareTime()
{
    // As for uploads, GL is left alone while no frames are drawn, and while it is being made, which the frame thread
    // would wait for.
    if (!_usesSpareTime || _display.IsOpening() || !_display.IsVisible())
        return false;
    try
    {
        // True means that a step was done and another may follow.
        if (DoSpareWork())
            return true;
        // Once rehearsed, whatever waits for GL goes with the next frame.
        _usesSpareTime = !_pipeline->IsRehearsed();
        return false;
    }
    catch (const std::exception&)
    {
        // Whatever failed here fails again where a frame needs it, and is reported there.
        _usesSpareTime = false;
        return false;
    }
}

// Does one step a call, so that spare time is used in small pieces: it makes the pipeline,
// prepares one waiting texture or rehearses. Textures released in the meantime are dropped without
// counting as a step.
bool Renderer::DoSpareWork()
{
    _display.BeginDrawing();
    if (!_pipeline)
    {
        _pipeline = std::make_unique<GlPipeline>(_programCache);
        return true;
    }
    while (!_unprepared.empty())
    {
        const std::shared_ptr<Texture> texture = _unprepared.back().lock();
        // Removed before it is prepared, so a texture whose preparation throws is not tried again
        // from this list.
        _unprepared.pop_back();
        if (texture)
        {
            _pipeline->Prepare(*texture);
            return true;
        }
    }
    return _pipeline->Rehearse();
}

void Renderer::DrawFrame()
{
    if (!_display.IsVisible())
        return;

    Compose();
    // The clock starts after Compose, so GlTime covers submitting and presenting only.
    const auto start = std::chrono::steady_clock::now();
    Submit();
    _display.Present();
    _stats.GlTime = std::chrono::steady_clock::now() - start;
}

void Renderer::Compose()
{
    _viewer.NoteLooking(Sight::Drawing);
    RefreshOrder();
    // The painter is new for each frame, so no mask counts as filled at its start. The batcher and
    // the shapes live on.
    Painter{*_order, *_batcher, *_shapes}.PaintAll(_viewer.ScreenSize());
}

Vector2Int Renderer::Submit()
{
    const Vector2Int origin = _display.BeginDrawing();
    if (!_pipeline)
        _pipeline = std::make_unique<GlPipeline>(_programCache);
    // The exchange empties the list before the loop, which then walks the old one.
    for (const std::weak_ptr<Texture>& waiting : std::exchange(_unprepared, {}))
    {
        if (const std::shared_ptr<Texture> texture = waiting.lock())
            _pipeline->Prepare(*texture);
    }

    const Ref<Camera>& camera = _viewer.MainCamera();
    const Color background = camera ? camera->ClearColor() : Color{0, 0, 0, 1};
    _stats.DrawCalls = _pipeline->Draw(*_batcher, {origin, _viewer.ScreenSize()}, background);
    _stats.Quads = static_cast<int>(_batcher->Quads().size());
    return origin;
}
}
