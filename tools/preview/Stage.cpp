/*
 * Puts packed content into a bare scene and takes its picture. A name is looked up in the
 * catalogue index, and its entry decides whether a template is instantiated or a whole sheet is
 * laid out in rows, both under one subject node. Playing, marking and fitting then search below
 * that node, so Show has to come first. The entry found is also kept, as the start for collecting
 * the atlas pages.
 */
#include "preview/Stage.h"

#include "data/episodes/IItemViewContainer.h"
#include "engine/animation/Animator.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/device/storage/Files.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include <set>

namespace Vasker::Preview
{
namespace
{
/// Between the sprites of a sheet, in world units.
constexpr float Gap = 0.2f;
constexpr Color ItemTint{1, 0, 0, 0.4f};
constexpr Color ProducerTint{0, 0.2f, 1, 0.4f};

CatalogueIndex ReadIndex()
{
    const auto file = Files::Read(std::filesystem::path{PackedContentFolder()} / CatalogueIndex::FileName);
    if (!file)
        throw std::runtime_error{"The content has not been packed"};
    return CatalogueIndex::Parse(*file);
}

// Walks the dependencies depth first. The set keeps a page shared by several sprites once, but
// visited entries are not remembered, so the dependencies must not form a cycle.
void CollectPages(const CatalogueIndex& index, std::size_t entry, std::set<std::size_t>& pages)
{
    const AssetRecord& asset = index.Assets[entry];
    if (asset.Kind == AssetKind::Sprite)
        pages.insert(asset.Page);
    for (const std::size_t dependency : asset.Dependencies)
        CollectPages(index, dependency, pages);
}

/// In the game it is a tap that brings out a producer's item.
void ShowHiddenItems(Node& root)
{
    // Inactive ones are included because those are the very items to switch on.
    for (const auto& item : root.GetComponentsInChildren<Data::IItemViewContainer>(Inactive::Include))
        item->Transform().SetActive(true);
}
}

Stage::Stage(Vector2Int screenSize, Color background)
    : _device{screenSize}, _engine{_device, {.Content = {.ContentFolder = PackedContentFolder()}}}, _index{ReadIndex()},
      _camera{_engine.Scenes().Active().CreateNode("Camera")->AddComponent<Camera>()},
      _subject{_engine.Scenes().Active().CreateNode("Subject")}
{
    _camera->SetClearColor(background);
}

void Stage::Show(const std::string& name)
{
    _entry = Find(name);
    const AssetRecord& asset = _index.Assets[_entry];
    const AssetLocation location{asset.Address, asset.Kind, _entry};
    if (asset.Kind == AssetKind::Template)
        ShowTemplate(location);
    else
        ShowSheet(location);
    // Only sprite renderers count here, so a template without them leaves the camera where it was.
    FitIntoView();
    _engine.RunFrame();
}

void Stage::LookAt(Vector2 centre, float orthographicSize)
{
    _camera->Transform().SetPosition(centre);
    _camera->SetOrthographicSize(orthographicSize);
}

void Stage::Play(const std::string& state)
{
    for (const Ref<Animator>& animator : _subject->GetComponentsInChildren<Animator>())
    {
        // Animators without the state are passed over, and the hidden items below them stay
        // hidden.
        if (!animator->LengthOf(state))
            continue;
        animator->Play(state);
        ShowHiddenItems(animator->HostObject());
    }
}

void Stage::Wait(Seconds duration)
{
    // Rounds to whole frames: a duration of 2.4 frame times runs 2 frames, 2.5 runs 3, and zero or
    // less runs none.
    for (long frames = std::lround(duration / SimulatedClock::FrameTime); frames > 0; --frames)
        _engine.RunFrame();
}

void Stage::MarkGoals()
{
    const Ref<Canvas> marks = _engine.Scenes().Active().CreateNode("Marks")->AddComponent<Canvas>();
    marks->SetMode(CanvasMode::World);
    marks->SetSortingLayer("Overlay");
    // At the origin and with a scale of one, the canvas lets the marks below take world sizes and
    // positions unconverted.
    marks->Transform().SetPosition(Vector3{});
    marks->Transform().SetLocalScale(1);

    for (const Ref<Data::IItemViewContainer>& goal : _subject->GetComponentsInChildren<Data::IItemViewContainer>())
    {
        // The cast gives null for any other configuration, which then counts as an item.
        const bool isProducer = dynamic_cast<const Data::ProducerConfig*>(goal->ItemHolderConfig().get());
        // Each goal must carry its box collider on its own node, as the result is used unchecked.
        const Rect box = goal->Transform().GetComponent<BoxCollider2D>()->Bounds();
        const Ref<Node> mark = marks->HostObject().CreateChild(goal->ID());
        mark->AddComponent<Image>()->SetColor(isProducer ? ProducerTint : ItemTint);
        mark->Rectangle()->SetSize(box.Size());
        mark->SetPosition(box.Center());
    }
}

Pixels Stage::Capture()
{
    return _engine.Rendering().Capture();
}

std::string Stage::DescribePages() const
{
    std::set<std::size_t> pages;
    CollectPages(_index, _entry, pages);

    std::string text;
    for (const std::size_t number : pages)
    {
        const PageRecord& page = _index.Pages[number];
        text += fmt::format("{} {}x{}, ", _index.Bundles[page.Member.Bundle].Name, page.Size.x, page.Size.y);
    }
    // Shifting by 20 bits divides by 1,048,576 and drops the rest, so 3,500,000 bytes read as 3
    // MB.
    return text + fmt::format("{} MB loaded", _engine.Assets().ResidentBytes() >> 20);
}

std::size_t Stage::Find(const std::string& name) const
{
    // Templates are searched first, so a name that both kinds share gives the template. Within a
    // kind the lowest entry wins.
    for (const AssetKind kind : {AssetKind::Template, AssetKind::Sprite})
    {
        for (std::size_t entry = 0; entry < _index.Assets.size(); ++entry)
        {
            if (_index.Assets[entry].Kind == kind && _index.Assets[entry].Name == name)
                return entry;
        }
    }
    throw std::invalid_argument{fmt::format("There is no template or sprite \"{}\"", name)};
}

void Stage::ShowTemplate(const AssetLocation& location)
{
    const Operation<Ref<Template>> load = _engine.Assets().Load<Template>(location);
    load.WaitForCompletion();
    _assets = load;

    Node& root = load.Result()->Root();
    // A UI rectangle that brings no canvas of its own gets one on the subject, its parent.
    if (root.Rectangle() && !root.GetComponent<Canvas>())
        _subject->AddComponent<Canvas>();
    Instantiate(root, *_subject);
}

void Stage::ShowSheet(const AssetLocation& location)
{
    const Operation<std::vector<Ref<Sprite>>> load = _engine.Assets().LoadSheet(location);
    load.WaitForCompletion();
    _assets = load;

    float area = 0;
    for (const Ref<Sprite>& sprite : load.Result())
        area += (sprite->Bounds().Width() + Gap) * (sprite->Bounds().Height() + Gap);
    // Aims at a block shaped like the screen, with some slack as rows seldom fill up. Four sprites
    // of 0.8 by 0.8 take an area of 4 with their gaps; at an aspect of 1 the row is 2.4 wide,
    // which holds two of them, and the third would end at 2.8 and wraps.
    const float rowWidth = std::sqrt(area * _camera->Aspect()) * 1.2f;

    // Rows from the top down, like lines of text.
    Vector2 corner;
    float rowHeight = 0;
    for (const Ref<Sprite>& sprite : load.Result())
    {
        const Rect& bounds = sprite->Bounds();
        // The first sprite of a row is placed even if it is wider than the row. On a wrap the
        // corner drops by the tallest sprite of the finished row, whose height is reset for the
        // next.
        if (corner.x > 0 && corner.x + bounds.Width() > rowWidth)
            corner = {0, corner.y - std::exchange(rowHeight, 0) - Gap};
        const Ref<Node> node = _subject->CreateChild(sprite->Name());
        node->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        // Subtracting the top left point of the bounds puts that point on the corner, wherever the
        // sprite has its origin.
        node->SetPosition(corner - bounds.PointAt({0, 1}));
        corner.x += bounds.Width() + Gap;
        rowHeight = std::max(rowHeight, bounds.Height());
    }
}

void Stage::FitIntoView()
{
    std::optional<Rect> all;
    for (const Ref<SpriteRenderer>& sprite : _subject->GetComponentsInChildren<SpriteRenderer>())
        all = all ? all->Union(sprite->Bounds()) : sprite->Bounds();
    // The size is half the visible height, so 0.5 would fit exactly and 0.51 leaves a thin margin.
    // Content 8 wide and 2 high at an aspect of 2 needs a height of 4, which gives 2.04.
    if (all && !all->IsEmpty())
        LookAt(all->Center(), std::max(all->Height(), all->Width() / _camera->Aspect()) * 0.51f);
}
}
