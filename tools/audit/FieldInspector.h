#pragma once

#include "audit/Reach.h"
#include "engine/Engine.h"
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/catalogue/Operation.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"

#include <filesystem>

namespace Vasker::Engine
{
class SpriteRenderer;
class Template;
}

namespace Vasker::Audit
{
using Engine::CatalogueIndex;
using Engine::Color;
using Engine::OperationHandle;
using Engine::Pixels;
using Engine::Ref;
using Engine::SimulatedDevice;
using Engine::SpriteRenderer;
using Engine::Vector2Int;

/// The scene whose camera and HUD show the episodes.
constexpr std::string_view GameSceneName = "Game";

/// A screen that the camera must be able to bring every item clear of the HUD on.
struct ScreenShape
{
    std::string Name;
    Vector2Int Size;
};

/// 9:21, 9:16 and 3:4.
const std::vector<ScreenShape>& CheckedScreens();

/// What the player sees of one item, or of a producer's copy of it at one of its points.
struct ItemSight
{
    /// From the episode's root, as "Stall/Shelf/Teapot"; a copy adds the point, as "Creel/Item@Point1".
    std::string Path;
    std::string ID;
    /// It is hidden in a producer until that gives it.
    bool FromProducer = false;

    /// The box around the pixels that it draws, in world units. Empty when it draws none.
    Rect Drawn;

    /// The share of those pixels that nothing drawn over it hides; a half-transparent cover hides a part.
    float Visible = 0;

    /// The names of the screens on which the camera can't bring it clear of the HUD.
    std::vector<std::string> OutOfReach;
};

struct EpisodeSight
{
    std::vector<ItemSight> Items;
    /// The IDs of its goals, producers' included, each once.
    std::vector<std::string> Goals;
    int Producers = 0;
};

/// Shows packed episodes as the game does, in the game scene's real HUD, and measures their items on the rendered
/// picture. It needs an engine on that device, whose content holds the scene "Game".
class FieldInspector
{
public:
    FieldInspector(SimulatedDevice& device, Vasker::Engine::Engine& engine, const CatalogueIndex& index);
    ~FieldInspector();

    EpisodeSight Inspect(std::size_t episodeEntry);

    /// Writes what a 9:16 screen shows around an item of the last episode at the closest zoom, HUD and all: for a look
    /// at a fault.
    void Photograph(const ItemSight& item, const std::filesystem::path& file);

private:
    struct Target;

    void ShowEpisode();
    void Measure(const Target& target, ItemSight& sight);
    Pixels CaptureTinted(const std::vector<Ref<SpriteRenderer>>& renderers, Color tint);
    CameraReach ReachOn(const ScreenShape& screen, const Rect& map);

    SimulatedDevice& _device;
    Vasker::Engine::Engine& _engine;
    const CatalogueIndex& _index;
    OperationHandle _sceneAssets;
    OperationHandle _episodeAssets;
    Ref<Engine::Template> _episodeTemplate;
    Ref<Engine::Node> _scene;
    Ref<Engine::Node> _hud;
    Ref<Engine::Camera> _camera;
    Ref<Engine::Node> _episode;
};
}
