/*
 * Flattens the scene hierarchy into one list from back to front. Rebuild walks the nodes, handing
 * canvas, scope, context and mask down to the children, then sorts the collected entries and
 * unfolds groups in place; SelectRunning filters the result by what runs. Refresh chooses between
 * a rebuild, a filtering and neither by the scenes' revision counters, but works out the contexts
 * each time. Items, masks and contexts refer to each other by index, so their lists must be
 * refilled together.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Viewer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectClip.h"

#include <algorithm>
#include <tuple>

namespace Vasker::Engine
{
/// The components of a node that have a say in the order, at most one of each class.
struct DrawOrder::NodeParts
{
    explicit NodeParts(const Node& node)
    {
        for (const auto& component : node.Components())
        {
            // The fold stops at the first class that fits, so a component fills at most one slot.
            if (component.get() != node.Rectangle())
                std::apply([&](auto*&... slots) { (Take(*component, slots) || ...); }, _slots);
        }
        _shapesOrder = _hasTwins || Any<SortingGroup>() || Any<SpriteMask>() || Any<Canvas>() ||
                       Any<GraphicRaycaster>() || Any<CanvasGroup>() || Any<RectClip>() || Any<Mask>();
    }

    /// Whether what runs on it decides where and how its things stand, so that nothing of it can wait in the order
    /// while it sleeps: it has more than one of a class, or anything other than a sprite, a collider and a graphic.
    bool ShapesOrder() const { return _shapesOrder; }

    /// What takes a place in the order. Where nothing else on the node shapes it, also what does not run yet, which
    /// waits in that place.
    template <class T>
    T* Placed() const
    {
        return _shapesOrder ? Running<T>() : Any<T>();
    }

    /// Null when the node has none.
    template <class T>
    T* Any() const
    {
        return std::get<T*>(_slots);
    }

    template <class T>
    T* Running() const
    {
        return Any<T>() && Any<T>()->IsRunning() ? Any<T>() : nullptr;
    }

private:
    template <class T>
    bool Take(Component& component, T*& slot)
    {
        T* match = dynamic_cast<T*>(&component);
        _hasTwins |= match && slot;
        // A running component replaces a sleeping one of its class, and the first running one
        // stays.
        if (match && !(slot && slot->IsRunning()))
            slot = match;
        return match != nullptr;
    }

    // The tuple's default constructor makes these pointers null, which Take needs to tell a first
    // match from a twin.
    std::tuple<SpriteRenderer*, BoxCollider2D*, SortingGroup*, SpriteMask*, Canvas*, GraphicRaycaster*, CanvasGroup*,
               RectClip*, Mask*, Graphic*>
        _slots;
    bool _hasTwins = false;
    bool _shapesOrder = false;
};

void DrawOrder::Refresh()
{
    // An empty _revision differs from any number, so Invalidate leads to a rebuild here.
    if (std::exchange(_revision, _scenes.Revision()) != _scenes.Revision())
        Rebuild();
    else if (std::exchange(_activityRevision, _scenes.ActivityRevision()) != _scenes.ActivityRevision())
        IsStructureAsBuilt() ? SelectRunning() : Rebuild();
    EvaluateContexts();
}

bool DrawOrder::IsInverse(int mask) const
{
    const MaskLink& link = _masks[mask];
    return link.Source ? link.Source->IsInverse() : link.IsOutside;
}

// A link with an outline takes its shape from that graphic's mesh, and any other from the sprite
// masks of exactly its scope. The result is empty when there are none.
std::span<const DrawOrder::Shape> DrawOrder::ShapesOf(int mask)
{
    const auto toScreen = [this](const Component& component, int context) {
        return _contexts[context].WorldToScreen * component.Transform().LocalToWorld();
    };

    _shapes.clear();
    const MaskLink link = _masks[mask];
    if (link.Outline)
    {
        const Mesh& mesh = link.Outline->CurrentMesh();
        for (const Mesh::Part& part : mesh.Parts())
        {
            for (const Quad& quad : part.IsReleased() ? std::span<const Quad>{} : mesh.QuadsOf(part))
                _shapes.push_back({quad, part.Source(), toScreen(*link.Outline, link.ContextIndex)});
        }
        return _shapes;
    }

    for (const auto& [source, context, scope] : _spriteMasks)
    {
        if (const Sprite* sprite = source->CurrentSprite().Get(); sprite && scope == link.Scope)
        {
            const Quad quad = MakeQuad(sprite->Trimmed(source->LocalBounds()), sprite->Uv(), {});
            _shapes.push_back({quad, sprite->Atlas().get(), toScreen(*source, context)});
        }
    }
    return _shapes;
}

void DrawOrder::Rebuild()
{
    // Refresh does not reach its own update of this number when the main revision has changed.
    // Left old, it would cause a needless second pass on the next call.
    _activityRevision = _scenes.ActivityRevision();
    _allItems.clear();
    _shapers.clear();
    _masks.clear();
    _spriteMasks.clear();
    _contextSources.clear();
    _entries.clear();
    // A scope's number is its index here. With group 1 at the root and group 2 inside it, the list
    // is 0, 0, 1.
    _outerScopes.assign(1, RootScope);

    for (const Scene* scene : _scenes.All())
    {
        for (const auto& root : scene->Roots())
            Visit(*root, {});
    }
    // The sort is not stable, so Sequence keeps equal places in hierarchy order. Scope comes first
    // to bring a group's entries together, as the search in AppendScope requires.
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::tie(entry.Scope, entry.At, entry.Sequence); });
    AppendScope(RootScope);
    SelectRunning();
}

bool DrawOrder::IsStructureAsBuilt() const
{
    return std::ranges::all_of(_shapers, [](const auto& shaper) { return shaper.first->IsRunning() == shaper.second; });
}

void DrawOrder::SelectRunning()
{
    ++_itemChanges;
    _items.clear();
    std::ranges::copy_if(_allItems, std::back_inserter(_items), [](const Item& item) {
        return std::visit([](const Component* subject) { return subject->IsRunning(); }, item.Subject);
    });
    // These are indices into _items, not _allItems, so each filtering must make them anew.
    _hittable.clear();
    for (std::size_t index = 0; index < _items.size(); ++index)
    {
        const Item& item = _items[index];
        if (std::holds_alternative<const BoxCollider2D*>(item.Subject) ||
            (std::holds_alternative<Graphic*>(item.Subject) && item.HasRaycaster))
            _hittable.push_back(index);
    }
}

// Inherited comes by value, so what a node changes reaches its descendants but not its siblings.
void DrawOrder::Visit(const Node& node, Inherited inherited, bool isAsleep)
{
    isAsleep = isAsleep || !node.IsActiveInHierarchy();
    const NodeParts parts{node};
    if (parts.ShapesOrder())
    {
        // Any of them starting or stopping means building again, and until then what is under an asleep one stays out.
        for (const auto& component : node.Components())
            _shapers.emplace_back(component.get(), component->IsRunning());
        if (isAsleep)
            return;
    }
    // On an active node, a canvas that does not run still takes everything below it out of the
    // order. It is among the shapers by now, so its start brings a rebuild.
    if (parts.Any<Canvas>() && !parts.Running<Canvas>())
        return;

    // The group goes before the canvas: entering a group clears IsCanvasInScope, and a canvas on
    // the same node must set it again inside the new scope.
    if (const auto* group = parts.Running<SortingGroup>())
        EnterGroup(*group, inherited);
    if (parts.Running<Canvas>())
        EnterCanvas(parts, inherited);
    if (const auto* group = parts.Running<CanvasGroup>())
        EnterContext(group, inherited);

    AddItems(parts, inherited);

    // Clip and mask come after AddItems, so they act on the children and leave the node's own
    // graphic alone.
    if (parts.Running<RectClip>())
        EnterContext(&node, inherited);
    if (parts.Running<Mask>() && parts.Running<Graphic>())
    {
        _masks.push_back(
            {inherited.InnerMask, parts.Running<Mask>(), parts.Running<Graphic>(), inherited.ContextIndex});
        inherited.InnerMask = static_cast<int>(_masks.size()) - 1;
    }
    for (const auto& child : node.Children())
        Visit(*child, inherited, isAsleep);
}

void DrawOrder::EnterGroup(const SortingGroup& group, Inherited& inherited)
{
    // This must precede Add, or the group's entry would land in the enclosing scope and could be
    // raised to the canvas's place.
    if (group.SortsAtRoot())
    {
        inherited.Scope = RootScope;
        inherited.IsCanvasInScope = false;
    }
    const auto scope = static_cast<int>(_outerScopes.size());
    _outerScopes.push_back(inherited.Scope);
    // To the scope around it the group is a single entry, whose content is the number of its own
    // scope.
    Add(inherited.Scope, PlaceOf(&group, inherited), scope);

    inherited.Scope = scope;
    inherited.IsCanvasInScope = false;
}

void DrawOrder::EnterCanvas(const NodeParts& parts, Inherited& inherited)
{
    const Canvas& canvas = *parts.Running<Canvas>();
    // A nested canvas adds no context and so keeps the map of the outermost one.
    if (!inherited.IsInCanvas)
        EnterContext(&canvas, inherited);
    if (!inherited.IsInCanvas || canvas.OverridesSorting())
    {
        inherited.CanvasPlace = {canvas.Layer(), canvas.SortingOrder()};
        inherited.IsCanvasInScope = true;
    }
    inherited.IsInCanvas = true;
    // Set anew for each canvas, so a nested one without a raycaster has graphics that cannot be
    // hit, even if the outer one has a raycaster.
    inherited.HasRaycaster = parts.Running<GraphicRaycaster>() != nullptr;
}

void DrawOrder::EnterContext(decltype(ContextSource::Change) change, Inherited& inherited)
{
    _contextSources.push_back({inherited.ContextIndex, change});
    inherited.ContextIndex = static_cast<int>(_contextSources.size());
}

void DrawOrder::AddItems(const NodeParts& parts, const Inherited& inherited)
{
    const auto item = [&inherited](decltype(Item::Subject) subject) {
        return Item{subject, inherited.ContextIndex, inherited.InnerMask};
    };
    // A graphic outside a canvas gets no item. The order of the additions here also counts: at
    // equal places a collider stands in front of its node's sprite.
    if (Graphic* graphic = parts.Placed<Graphic>(); graphic && inherited.IsInCanvas)
    {
        Add(inherited.Scope, inherited.CanvasPlace,
            Item{graphic, inherited.ContextIndex, inherited.InnerMask, inherited.HasRaycaster, parts.Running<Mask>()});
    }
    if (const auto* renderer = parts.Placed<SpriteRenderer>())
        Add(inherited.Scope, PlaceOf(renderer, inherited), item(renderer));
    // Any rather than Placed, so that the collider keeps the sprite's place also while the
    // renderer is off.
    if (const auto* collider = parts.Placed<BoxCollider2D>())
        Add(inherited.Scope, PlaceOf(parts.Any<SpriteRenderer>(), inherited), item(collider));
    if (const auto* mask = parts.Running<SpriteMask>())
        _spriteMasks.push_back({mask, inherited.ContextIndex, inherited.Scope});
}

DrawOrder::Place DrawOrder::PlaceOf(const Sorted* sorted, const Inherited& inherited)
{
    const Place own = sorted ? Place{sorted->Layer(), sorted->SortingOrder()} : Place{};
    // Pairs compare by layer, then order. In a canvas of order 5, a sprite of the same layer with
    // order 2 rises to 5, while one with 7 stays at 7.
    return inherited.IsCanvasInScope ? std::max(own, inherited.CanvasPlace) : own;
}

void DrawOrder::Add(int scope, Place place, std::variant<Item, int> content)
{
    _entries.push_back({scope, place, _entries.size(), content});
}

void DrawOrder::AppendScope(int scope)
{
    for (const Entry& entry : std::ranges::equal_range(_entries, scope, {}, &Entry::Scope))
    {
        // Until here InnerMask holds the mask from the hierarchy. A sprite mask link wraps that
        // one as its outer mask, so both apply.
        if (const Item* item = std::get_if<Item>(&entry.Content))
            _allItems.emplace_back(*item).InnerMask = SpriteMaskLink(*item, scope);
        else
            AppendScope(std::get<int>(entry.Content));
    }
}

int DrawOrder::SpriteMaskLink(const Item& item, int scope)
{
    const SpriteRenderer* renderer = nullptr;
    // A collider follows the mask interaction of the sprite on its node.
    if (const auto* own = std::get_if<const SpriteRenderer*>(&item.Subject))
        renderer = *own;
    else if (const auto* collider = std::get_if<const BoxCollider2D*>(&item.Subject))
        renderer = (*collider)->HostObject().GetComponent<SpriteRenderer>().Get();
    if (!renderer || renderer->MaskInteraction() == SpriteMaskInteraction::None)
        return item.InnerMask;

    // Climbs to the nearest scope that holds a sprite mask, or to the root even if that has none.
    // All nodes must have been visited before, or masks would be missed.
    while (scope != RootScope && std::ranges::count(_spriteMasks, scope, &PlacedSpriteMask::Scope) == 0)
        scope = _outerScopes[scope];

    // Sprites that share a link also share the drawing of its masks.
    const MaskLink link{.Outer = item.InnerMask,
                        .Scope = scope,
                        .IsOutside = renderer->MaskInteraction() == SpriteMaskInteraction::VisibleOutsideMask};
    const auto index = static_cast<std::size_t>(std::ranges::find(_masks, link) - _masks.begin());
    if (index == _masks.size())
        _masks.push_back(link);
    return static_cast<int>(index);
}

void DrawOrder::EvaluateContexts()
{
    _contexts.assign(1, {_viewer.WorldToScreenMap(), {{}, _viewer.ScreenSize()}});
    // A source's outer context has a smaller index than its own, so one pass forward finds it
    // ready.
    for (const auto& [outer, change] : _contextSources)
    {
        Context context = _contexts[outer];
        if (const auto* canvas = std::get_if<const Canvas*>(&change))
            context.WorldToScreen = (*canvas)->WorldToScreenMap();
        else if (const auto* group = std::get_if<const CanvasGroup*>(&change))
        {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. One group that does not block
            // raycasts settles it for all below.
            context.Alpha *= (*group)->Alpha();
            context.BlocksRaycasts &= (*group)->BlocksRaycasts();
        }
        else
        {
            const Rect clip = std::get<const Node*>(change)->Rectangle()->WorldRect();
            // The clip is mapped to pixels first, and intersecting means that an inner clip cannot
            // widen an outer one.
            context.Clip = context.Clip.Intersection(context.WorldToScreen.Apply(clip));
        }
        _contexts.push_back(context);
    }
}
}
