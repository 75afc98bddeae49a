#pragma once

#include "engine/base/Seconds.h"
#include "engine/render/Pixels.h"
#include "engine/render/Viewer.h"
#include "engine/scene/Node.h"

#include <filesystem>

namespace Vasker::Engine
{
class Batcher;
class DrawOrder;
class FrameLoop;
class GlPipeline;
class SpriteShapes;
class Texture;

/// Of the last picture that was drawn.
struct RenderStats
{
    int DrawCalls = 0;
    int Quads = 0;

    /// The real time spent in GL and in presenting. The rest of a frame is ours.
    Seconds GlTime{};
};

/// Draws the scenes in every frame that anybody would see, and says what lies where on the screen. Only drawing needs
/// GL, and nothing needs a frame to have run.
class Renderer
{
public:
    /// Keeps GL's programs in the file `programCache` between starts, unless that is empty.
    Renderer(FrameLoop& frames, IDisplay& display, const SceneManager& scenes, std::vector<std::string> sortingLayers,
             std::filesystem::path programCache = {});
    ~Renderer();

    /// The nodes whose collider or graphic lies under a screen point: the topmost first, and each once.
    std::vector<Ref<Node>> NodesAt(Vector2 screenPoint);

    /// The same into a list that the caller keeps, in place of what it held.
    void CollectNodesAt(Vector2 screenPoint, std::vector<Ref<Node>>& nodes);

    /// The first of them, without allocating; empty when there is none.
    Ref<Node> TopNodeAt(Vector2 screenPoint);

    /// From the world that `node` stands in to screen pixels.
    Affine WorldToScreen(const Node& node) const;

    /// The box on the screen around the node's rectangle, else its collider, else its sprite, else its origin.
    Rect ScreenRectOf(const Node& node);

    /// Draws the scenes as they are now, also when nobody would see them, and gives the picture.
    Pixels Capture();

    /// Hands it to GL now if frames are being drawn, else with the next frame that is, so that the first frame to show
    /// it doesn't have to.
    void Prepare(const std::shared_ptr<Texture>& texture);

    /// Does a short step of GL's work for the first frames ahead of them, while the frame thread would otherwise wait:
    /// makes the pipeline, uploads the textures that wait for it, and rehearses its programs. False when there is
    /// nothing to do now.
    bool UseSpareTime();

    const RenderStats& Stats() const { return _stats; }

    // For the engine's components.
    Viewer& Viewing() { return _viewer; }
    const std::vector<std::string>& SortingLayers() const { return _sortingLayers; }
    void InvalidateOrder();

private:
    void RefreshOrder();
    bool DoSpareWork();
    void DrawFrame();
    void Compose();

    /// Gives the picture's corner in the target.
    Vector2Int Submit();

    IDisplay& _display;
    std::filesystem::path _programCache;
    std::vector<std::string> _sortingLayers;
    Viewer _viewer;
    std::unique_ptr<DrawOrder> _order;
    std::unique_ptr<Batcher> _batcher;
    std::unique_ptr<SpriteShapes> _shapes;

    /// Null until something is drawn or spare time comes.
    std::unique_ptr<GlPipeline> _pipeline;
    /// Until a step of spare work fails.
    bool _usesSpareTime = true;
    std::vector<std::weak_ptr<Texture>> _unprepared;
    RenderStats _stats;
    CompositeDisposable _frameWork;
};
}
