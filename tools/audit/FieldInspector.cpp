/*
 * Shows a packed episode through a copy of the game scene's camera and HUD, and measures on
 * captured pictures where each item is drawn and how much of it is seen. The constructor builds
 * that scene once. Inspect loads an episode, lists its items as targets and measures them on a
 * square screen with the HUD off; then, with the HUD on, it tests for each screen shape whether
 * the camera can bring them clear. All of this shares one camera, one display and one episode
 * instance, so the order of the steps matters. Photograph works on the episode that the last
 * Inspect left standing.
 */
#include "audit/FieldInspector.h"

#include "engine/animation/Animator.h"
#include "engine/base/FullTypeName.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "episode/camera/CameraClamp.h"
#include "episode/camera/CameraSettings.h"
#include "episode/hud/HudFacade.h"
#include "episode/hud/HudPanelsPercentageProviderGame.h"
#include "episode/producers/ProducerView.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <set>

namespace Vasker::Audit
{
using Engine::AssetKind;
using Engine::AssetLocation;
using Engine::AssetRecord;
using Engine::Bounds;
using Engine::BoxCollider2D;
using Engine::Camera;
using Engine::Inactive;
using Engine::Node;
using Engine::Operation;
using Engine::RectTransform;
using Engine::Scene;
using Engine::Seconds;
using Engine::SimulatedClock;
using Engine::Template;
using Engine::Vector3;

namespace
{
/// The side of the square picture that one item is measured on.
constexpr int PictureSide = 256;

/// The picture shows the item's box and this share more around it.
constexpr float PictureMargin = 1.15f;

/// Two tints that no texel but black looks the same in. Where the item shows, the two pictures differ.
constexpr Color FirstTint{1, 0, 0, 1};
// The alpha of the tints goes unused: CaptureTinted keeps that of each renderer.
constexpr Color SecondTint{0, 1, 0, 1};

/// Below this difference between the tints, of 255, a pixel is not the item's.
constexpr int LeastDifference = 12;

/// Far enough beyond any map to give the camera's limits.
constexpr float Far = 1e6f;

// The largest gap between the two pictures in red, green or blue; the fourth byte of the pixel is
// left out. An opaque white texel is 255, 0, 0 under one tint and 0, 255, 0 under the other, which
// gives 255; a grey one of 100 gives 100.
int Difference(const Pixels& first, const Pixels& second, std::size_t pixel)
{
    int most = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
        most = std::max(most, std::abs(first.Bytes[pixel * 4 + channel] - second.Bytes[pixel * 4 + channel]));
    return most;
}

/// Of the HUD, what places and draws it; the game's buttons would want its services.
void KeepTheLook(Node& hud)
{
    hud.ForEachNode(Inactive::Include, [](Node& node) {
        // Collected first and destroyed in a second loop, so that the list of components isn't
        // changed while it is being walked.
        std::vector<Engine::Component*> others;
        for (const std::unique_ptr<Engine::Component>& owned : node.Components())
        {
            // The namespace decides what is the engine's own. HudFacade is the one exception,
            // because the constructor finds the HUD by it and ReachOn reads its panels.
            Engine::Component& component = *owned;
            if (!Engine::FullTypeName(typeid(component)).starts_with("Vasker::Engine::") &&
                !dynamic_cast<Episode::HudFacade*>(&component))
                others.push_back(&component);
        }
        for (Engine::Component* component : others)
            component->DestroyImmediate();
    });
}

// Climbs from the node and puts each parent's name in front, stopping below the root, whose own
// name is left out.
std::string PathOf(const Node& node, const Node& root)
{
    std::string path = node.Name();
    for (const Node* parent = node.Parent(); parent && parent != &root; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

/// The HUD as the camera sees it: in fractions of the screen from the lower left corner.
Rect InView(const Camera& camera, const RectTransform& rectangle)
{
    // Two opposite corners are enough for an upright rectangle; the min and max below keep it in
    // order whichever corner comes out lower.
    const Rect world = rectangle.WorldRect();
    const Vector2 low = camera.WorldToViewport(world.Min);
    const Vector2 high = camera.WorldToViewport(world.Max);
    return {glm::min(low, high), glm::max(low, high)};
}
}

const std::vector<ScreenShape>& CheckedScreens()
{
    // Photograph takes the second entry for its 9:16 picture, so the order counts as well as the
    // shapes.
    static const std::vector<ScreenShape> screens{{"9:21", {540, 1260}}, {"9:16", {540, 960}}, {"3:4", {720, 960}}};
    return screens;
}

/// An item as it is measured, in the episode as it is shown now.
struct FieldInspector::Target
{
    /// From the episode's root, with the point of a producer's copy after "@".
    std::string Path;
    std::string ID;
    // Goes stale when ShowEpisode replaces the episode. Inspect looks it up again for a producer
    // that opens.
    Ref<Node> Item;
    /// Where a producer's copy stands.
    Ref<Node> Point;
    /// Of the producers in the order of the template, if it is a producer's.
    std::optional<std::size_t> Producer;
};

// Throws when the content has no game scene, or when that has no camera or HUD, so the other
// methods can use both without a test.
FieldInspector::FieldInspector(SimulatedDevice& device, Vasker::Engine::Engine& engine, const CatalogueIndex& index)
    : _device{device}, _engine{engine}, _index{index}
{
    const auto scene = std::ranges::find_if(index.Assets, [](const AssetRecord& asset) {
        return asset.Kind == AssetKind::Scene && asset.Name == GameSceneName;
    });
    if (scene == index.Assets.end())
        throw std::runtime_error{fmt::format("The content has no scene \"{}\" to show episodes in", GameSceneName)};
    // The location takes the asset's position in the index beside its address and kind. The number
    // that Inspect is given is a position in the same list.
    const auto entry = static_cast<std::size_t>(scene - index.Assets.begin());
    const Operation<Ref<Engine::SceneTemplate>> load =
        _engine.Assets().Load<Engine::SceneTemplate>(AssetLocation{scene->Address, scene->Kind, entry});
    load.WaitForCompletion();
    _sceneAssets = load;

    // The camera and the HUD, without what would start the game's services.
    Scene& active = _engine.Scenes().Active();
    _scene = active.CreateNode("Game");
    for (const std::unique_ptr<Node>& root : load.Result()->Root().Children())
    {
        // The components are looked for on the scene's top nodes themselves; a top node with
        // neither is not copied.
        if (root->GetComponent<Camera>() || root->GetComponent<Episode::HudFacade>())
            Instantiate(*root, *_scene, KeepTheLook);
    }
    _camera = _scene->GetComponentInChildren<Camera>();
    const Ref<Episode::HudFacade> hud = _scene->GetComponentInChildren<Episode::HudFacade>();
    if (!_camera || !hud)
        throw std::runtime_error{fmt::format("The scene \"{}\" has no camera or no HudFacade", GameSceneName)};
    // The node that holds the facade, so that Inspect can switch the whole HUD off and on.
    _hud = &hud->HostObject();
}

FieldInspector::~FieldInspector() = default;

// The sights come in the order of measuring: first the free items and the copies at points, then
// the items of producers that open. An entry outside the index throws.
EpisodeSight FieldInspector::Inspect(std::size_t episodeEntry)
{
    const AssetRecord& record = _index.Assets.at(episodeEntry);
    const Operation<Ref<Template>> load =
        _engine.Assets().Load<Template>(AssetLocation{record.Address, record.Kind, episodeEntry});
    load.WaitForCompletion();
    _episodeAssets = load;
    _episodeTemplate = load.Result();
    ShowEpisode();

    // Each item as the player meets it: a producer's once it has come out, and nothing else of a producer's meanwhile.
    EpisodeSight sight;
    // A set, since several items may share an ID; the goals come out sorted and without repeats.
    std::set<std::string> goals;
    std::vector<Target> targets;
    std::vector<Target> opened;
    for (const Ref<Episode::SearchedItemView>& item :
         _episode->GetComponentsInChildren<Episode::SearchedItemView>(Inactive::Include))
    {
        goals.insert(item->ID());
        // An item somewhere under a producer still counts as a free one unless it is the very item
        // that the producer gives.
        const Ref<Episode::ProducerView> producer = item->HostObject().GetComponentInParent<Episode::ProducerView>();
        if (!producer || &producer->SearchedItemView() != item.Get())
            targets.push_back({PathOf(item->HostObject(), *_episode), item->ID(), &item->HostObject()});
    }
    const std::vector<Ref<Episode::ProducerView>> producers =
        _episode->GetComponentsInChildren<Episode::ProducerView>(Inactive::Include);
    sight.Producers = static_cast<int>(producers.size());
    // The number identifies the producer across instances: each ShowEpisode copies the same
    // template, so the same position finds the same producer again.
    for (std::size_t number = 0; number < producers.size(); ++number)
    {
        Node& item = producers[number]->SearchedItemView().HostObject();
        const Target target{PathOf(item, *_episode), producers[number]->SearchedItemView().ID(), &item, {}, number};
        // A producer without points is measured where its item comes out, after its animation. At
        // points, each gets a target of its own, so one item with three points is measured three
        // times.
        if (!producers[number]->WithPoints())
            opened.push_back(target);
        for (const Ref<Node>& point : producers[number]->Points())
        {
            targets.push_back(target);
            targets.back().Path += "@" + point->Name();
            targets.back().Point = point;
        }
    }
    sight.Goals.assign(goals.begin(), goals.end());

    // The pixels first, on a square screen without the HUD. A producer that opens is shown afresh for each.
    _hud->SetActive(false);
    // Measure sets a single half-size for both axes, which fits only because the picture is
    // square.
    _device.Display().Resize({PictureSide, PictureSide});
    // These go first, while the nodes they refer to still exist: the loop after this one plays
    // animations and replaces the episode.
    for (const Target& target : targets)
        Measure(target, sight.Items.emplace_back(ItemSight{target.Path, target.ID, target.Producer.has_value()}));
    for (std::size_t at = 0; at < opened.size(); ++at)
    {
        Target& target = opened[at];
        // The first opened producer can use the instance at hand, because Measure puts back what
        // it changes.
        if (at > 0)
            ShowEpisode();
        const Ref<Episode::ProducerView> producer =
            _episode->GetComponentsInChildren<Episode::ProducerView>(Inactive::Include).at(*target.Producer);
        target.Item = &producer->SearchedItemView().HostObject();
        // Without a "Tap" clip the item is measured as the template places it.
        if (const Ref<Engine::Animator>& animator = producer->Animator(); animator && animator->LengthOf("Tap"))
        {
            // The item was hidden by ShowEpisode. The frames run until the clip's whole length has
            // passed, so it is measured where the animation leaves it.
            animator->Play("Tap");
            target.Item->SetActive(true);
            for (Seconds shown{}; shown < *animator->LengthOf("Tap"); shown += SimulatedClock::FrameTime)
                _engine.RunFrame();
        }
        Measure(target, sight.Items.emplace_back(ItemSight{target.Path, target.ID, true}));
    }
    // Must come before ReachOn, which leaves out buttons that aren't active in the hierarchy.
    _hud->SetActive(true);

    const Ref<BoxCollider2D> map = _episode->GetComponent<BoxCollider2D>();
    if (!map)
        throw std::runtime_error{"The episode's root has no BoxCollider2D to bound the camera"};
    for (const ScreenShape& screen : CheckedScreens())
    {
        // Worked out once for each screen and used for all items, since it depends on the HUD and
        // the map and not on the item.
        const CameraReach reach = ReachOn(screen, map->Bounds());
        for (ItemSight& item : sight.Items)
        {
            // An item that drew nothing has no box to bring into view, so no screen is listed for
            // it; its empty Drawn tells of it.
            if (!item.Drawn.IsEmpty() && !ClearView(item.Drawn, reach))
                item.OutOfReach.push_back(screen.Name);
        }
    }
    return sight;
}

// Replaces the shown episode with a fresh copy of the loaded template, which makes references into
// the former one stale. The producers' items are hidden after the frame, so that nothing in that
// frame can show them again.
void FieldInspector::ShowEpisode()
{
    if (_episode)
        _episode->DestroyImmediate();
    _episode = Instantiate(_episodeTemplate->Root(), *_scene);
    _engine.RunFrame();
    for (const Ref<Episode::ProducerView>& producer :
         _episode->GetComponentsInChildren<Episode::ProducerView>(Inactive::Include))
        producer->SearchedItemView().HostObject().SetActive(false);
}

// Leaves the sight's empty box and zero share as they are when the item has no sprite or draws no
// pixel. Whatever it moves, turns or switches on is put back at the end, because the targets that
// follow are measured in the same episode.
void FieldInspector::Measure(const Target& target, ItemSight& sight)
{
    Node& item = *target.Item;
    const bool wasActive = item.IsActive();
    const Vector3 position = item.LocalPosition();
    const float rotation = item.LocalRotation();
    const Vector3 scale = item.LocalScale();
    const int index = item.SiblingIndex();

    // A producer's copy stands upright on its point, just in front of the whole producer.
    if (target.Point)
    {
        // Only x and y are taken from the point.
        item.SetPosition(Vector2{target.Point->Position()});
        item.SetRotation(0);
        item.SetAsLastSibling();
    }
    item.SetActive(true);

    // Asked for after the item is switched on, as this call doesn't ask for inactive nodes.
    const std::vector<Ref<SpriteRenderer>> renderers = item.GetComponentsInChildren<SpriteRenderer>();
    std::optional<Rect> box;
    for (const Ref<SpriteRenderer>& renderer : renderers)
    {
        if (renderer->CurrentSprite())
            box = box ? box->Union(renderer->Bounds()) : renderer->Bounds();
    }
    if (box && !box->IsEmpty())
    {
        // The longer side decides. A box of 2 by 1 gives a half of 1.15, so the picture spans 2.3
        // units and a pixel about 0.009.
        const float half = std::max(box->Width(), box->Height()) * 0.5f * PictureMargin;
        _camera->Transform().SetPosition(box->Center());
        _camera->SetOrthographicSize(half);

        // Between the two captures nothing but the tint changes, so a pixel that differs is one
        // through which the item shows.
        const Pixels seen = CaptureTinted(renderers, FirstTint);
        const Pixels seenOther = CaptureTinted(renderers, SecondTint);

        // The same with the item over everything: it is drawn last.
        Node* parent = item.Parent();
        // Not the same as `index`: a producer's copy has been moved to the end by now, and it has
        // to return there.
        const int place = item.SiblingIndex();
        // Keeping the world placement makes the item cover the same pixels as in the first pair,
        // so the two pairs can be compared pixel by pixel.
        item.SetParent(nullptr, Engine::Keep::WorldPlacement);
        const Pixels whole = CaptureTinted(renderers, FirstTint);
        const Pixels wholeOther = CaptureTinted(renderers, SecondTint);
        item.SetParent(parent, Engine::Keep::WorldPlacement);
        item.SetSiblingIndex(place);

        // What it draws when nothing covers it, and how much of each of those pixels is seen in the scene.
        const Vector2Int size = whole.Size;
        // Both start outside the picture on the wrong side, so the first drawn pixel sets them.
        Vector2Int low{size.x, size.y};
        Vector2Int high{-1, -1};
        double shown = 0;
        int drawn = 0;
        for (int y = 0; y < size.y; ++y)
        {
            for (int x = 0; x < size.x; ++x)
            {
                const std::size_t pixel = static_cast<std::size_t>(y) * size.x + x;
                const int own = Difference(whole, wholeOther, pixel);
                // Also keeps the division below from meeting a zero.
                if (own <= LeastDifference)
                    continue;
                ++drawn;
                // A pixel that differs by 200 uncovered and by 50 in the scene counts as 0.25. The
                // cap keeps any one pixel from counting for more than itself.
                shown += std::min(1.0, Difference(seen, seenOther, pixel) / static_cast<double>(own));
                low = glm::min(low, Vector2Int{x, y});
                high = glm::max(high, Vector2Int{x, y});
            }
        }
        if (drawn > 0)
        {
            // Rows run from the top down.
            const Vector2 corner = box->Center() - Vector2{half};
            const float unit = 2 * half / static_cast<float>(size.y);
            // With 256 rows and drawn ones from 10 to 245, the box runs from 10 to 246 pixels
            // above the lower edge. The added 1 takes in the full width of the last column, as x
            // is counted by left edges.
            sight.Drawn = {corner + Vector2{low.x, size.y - 1 - high.y} * unit,
                           corner + Vector2{high.x + 1, size.y - low.y} * unit};
            // The mean over the drawn pixels: of 100, with 40 fully seen, 20 by half and 40
            // hidden, it is 0.5.
            sight.Visible = static_cast<float>(shown / drawn);
        }
    }

    // The saved local values are written back outright, as the change of parent has recomputed
    // them. The sibling index is that from before a copy was moved to the end.
    item.SetActive(wasActive);
    item.SetLocalPosition(position);
    item.SetLocalRotation(rotation);
    item.SetLocalScale(scale);
    item.SetSiblingIndex(index);
}

Pixels FieldInspector::CaptureTinted(const std::vector<Ref<SpriteRenderer>>& renderers, Color tint)
{
    std::vector<Color> colors;
    for (const Ref<SpriteRenderer>& renderer : renderers)
    {
        colors.push_back(renderer->CurrentColor());
        // Its own alpha stays, so see-through parts of the item weigh in the pictures as they do
        // in the game.
        renderer->SetColor({tint.R, tint.G, tint.B, renderer->CurrentColor().A});
    }
    Pixels picture = _engine.Rendering().Capture();
    for (std::size_t renderer = 0; renderer < renderers.size(); ++renderer)
        renderers[renderer]->SetColor(colors[renderer]);
    return picture;
}

// Leaves the display at this screen's size, which Photograph builds on. The frame lets the HUD
// take its layout for the new size before its rectangles are read.
CameraReach FieldInspector::ReachOn(const ScreenShape& screen, const Rect& map)
{
    _device.Display().Resize(screen.Size);
    _engine.RunFrame();

    // The game's own camera rules, over the HUD as it is laid out on this screen.
    struct Rules
    {
        Rules(Ref<Episode::HudFacade> hud, Ref<Camera> camera, const Rect& map)
            : Panels{std::move(hud)}, Cameras{camera, camera}, Settings{Panels, Map, Cameras},
              Clamp{Cameras, Panels, Map}
        {
            Clamp.SetBounds(Bounds::Of(map));
        }

        // The declaration order matters: members are built in it, and Settings and Clamp are given
        // the three above them.
        Episode::HudPanelsPercentageProviderGame Panels;
        Episode::MapSizeProvider Map;
        Episode::CamerasProvider Cameras;
        Episode::CameraSettings Settings;
        Episode::CameraClamp Clamp;
    };
    const Ref<Episode::HudFacade> hud = _hud->GetComponent<Episode::HudFacade>();
    // Shared, because Places holds on to it and is called after this method has returned.
    const auto rules = std::make_shared<Rules>(hud, _camera, map);

    CameraReach reach{.MinSize = rules->Settings.MinCameraSize(),
                      .MaxSize = rules->Settings.MaxCameraSize(),
                      .Aspect = _camera->Aspect(),
                      .Places = [rules](float size) {
                          // Asks the clamp for two points far outside opposite corners of the map.
                          // Where it stops them are the limits: if x may run from -3 to 3, the
                          // first comes back with -3 and the second with 3.
                          const Vector2 low{rules->Clamp.ClampCamera(Vector3{-Far, -Far, 0}, size)};
                          const Vector2 high{rules->Clamp.ClampCamera(Vector3{Far, Far, 0}, size)};
                          return Rect{glm::min(low, high), glm::max(low, high)};
                      }};

    // The buttons at the top, the boosters, and the goals' panel with all below it.
    for (const std::unique_ptr<Node>& button : hud->TopPanel->Transform().Children())
    {
        // A button that is switched off, or has no rectangle, covers nothing.
        if (button->IsActiveInHierarchy() && button->Rectangle())
            reach.Covers.push_back(InView(*_camera, *button->Rectangle()));
    }
    reach.Covers.push_back(InView(*_camera, *hud->BoostersPanel));
    const Rect panel = InView(*_camera, *hud->BottomPanel);
    // Reaches past both sides and the lower edge, so with the panel's top at 0.2 the whole lowest
    // fifth of the screen is covered, also beside the panel.
    reach.Covers.push_back({{-1, -1}, {2, panel.Max.y}});
    return reach;
}

void FieldInspector::Photograph(const ItemSight& item, const std::filesystem::path& file)
{
    const ScreenShape& screen = CheckedScreens()[1];
    const Ref<BoxCollider2D> map = _episode->GetComponent<BoxCollider2D>();
    // Called for its effect on the display as well as for the closest size. The camera is placed
    // after it, right on the item and without the clamp.
    const CameraReach reach = ReachOn(screen, map->Bounds());
    _camera->Transform().SetPosition(item.Drawn.Center());
    _camera->SetOrthographicSize(reach.MinSize);
    _engine.RunFrame();
    std::filesystem::create_directories(file.parent_path());
    WritePng(_engine.Rendering().Capture(), file.string());
}
}
