#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sorted.h"

#include <optional>
#include <variant>

namespace Vasker::Engine
{
class BoxCollider2D;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class SceneManager;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
class Viewer;

/// Everything that can be drawn or hit, from back to front.
///
/// Things sort by layer, then by order in the layer, then by hierarchy, where the persistent scene comes last.
/// - A graphic has the layer and order of the nearest canvas above it that is a root or overrides its sorting.
/// - A sprite, a collider or a group inside a canvas is never behind that canvas. With a lower layer and order than the
///   canvas's it stands among the graphics by hierarchy; with a higher one it keeps its own.
/// - A group sorts as one thing, and what it holds sorts inside it. One that sorts at the root ignores all above it.
/// - Clips, masks and canvas groups follow the hierarchy alone, wherever a thing is sorted to.
///
/// The list is kept until the hierarchy or somebody's sorting changes. Moving, fading and the like leave it alone, and
/// so does switching on and off a node that holds nothing but sprites, colliders and graphics: those keep their places
/// in the order while they sleep, and are only left out of it.
class DrawOrder
{
public:
    static constexpr int NoMask = -1;

    /// What the canvases, canvas groups and clips above a thing do to it.
    struct Context
    {
        Affine WorldToScreen;

        /// In pixels, within the screen.
        Rect Clip;
        float Alpha = 1;
        bool BlocksRaycasts = true;
    };

    struct Item
    {
        std::variant<const SpriteRenderer*, const BoxCollider2D*, Graphic*> Subject;
        int ContextIndex = 0;

        /// The innermost of its masks.
        int InnerMask = NoMask;

        /// For a graphic: whether its canvas has a raycaster, and the mask that it gives its shape to.
        bool HasRaycaster = false;
        const Mask* OwnMask = nullptr;
    };

    /// A quad of a mask's shape.
    struct Shape
    {
        Quad Corners;

        /// Null for a plain colour.
        Texture* Source;
        Affine ToScreen;
    };

    DrawOrder(const SceneManager& scenes, const Viewer& viewer) : _scenes{scenes}, _viewer{viewer} {}

    void Invalidate() { _revision.reset(); }

    /// Brings the items and their contexts up to date. They are good until the frame's destruction.
    void Refresh();

    std::span<const Item> Items() const { return _items; }

    /// Goes up whenever the items change, when they are made anew or when a node is switched on or off: a place in
    /// Items stands for the same item while it stays.
    std::uint64_t ItemChanges() const { return _itemChanges; }

    /// The indices of the items that a pointer may hit, from back to front: colliders, and the graphics of canvases
    /// that have a raycaster. A sprite is never hit itself.
    std::span<const std::size_t> Hittable() const { return _hittable; }
    const Context& ContextOf(const Item& item) const { return _contexts[item.ContextIndex]; }

    /// The next mask outwards, or NoMask.
    int OuterMask(int mask) const { return _masks[mask].Outer; }
    bool IsInverse(int mask) const;

    /// Good until the next call.
    std::span<const Shape> ShapesOf(int mask);

private:
    using Place = std::pair<SortingLayer, int>;

    /// The groups are numbered from 1; this stands for being in none.
    static constexpr int RootScope = 0;

    /// What a node hands down to its children.
    struct Inherited
    {
        int Scope = RootScope;
        int ContextIndex = 0;
        int InnerMask = NoMask;
        bool IsInCanvas = false;
        bool HasRaycaster = false;
        Place CanvasPlace;

        /// Whether the canvas is inside the scope, so that sprites must not fall behind it.
        bool IsCanvasInScope = false;
    };

    /// The one component by which a context differs from the one around it.
    struct ContextSource
    {
        int Outer;
        std::variant<const Canvas*, const CanvasGroup*, const Node*> Change;
    };

    /// An item, or the place of a group, before sorting.
    struct Entry
    {
        int Scope;
        Place At;
        std::size_t Sequence;
        std::variant<Item, int> Content;
    };

    /// A Mask with its graphic, or else the sprite masks of a scope.
    struct MaskLink
    {
        int Outer = NoMask;
        const Mask* Source = nullptr;
        Graphic* Outline = nullptr;
        int ContextIndex = 0;
        int Scope = RootScope;
        bool IsOutside = false;

        bool operator==(const MaskLink&) const = default;
    };

    struct PlacedSpriteMask
    {
        const SpriteMask* Source;
        int ContextIndex;
        int Scope;
    };

    struct NodeParts;

    void Rebuild();

    /// Gives whether every component that has a say in the order but has no place in it runs as it did when the order
    /// was built.
    bool IsStructureAsBuilt() const;

    /// Takes from the whole order what runs now.
    void SelectRunning();
    void Visit(const Node& node, Inherited inherited, bool isAsleep = false);
    void EnterGroup(const SortingGroup& group, Inherited& inherited);
    void EnterCanvas(const NodeParts& parts, Inherited& inherited);
    void EnterContext(decltype(ContextSource::Change) change, Inherited& inherited);
    void AddItems(const NodeParts& parts, const Inherited& inherited);
    static Place PlaceOf(const Sorted* sorted, const Inherited& inherited);
    void Add(int scope, Place place, std::variant<Item, int> content);
    void AppendScope(int scope);
    int SpriteMaskLink(const Item& item, int scope);
    void EvaluateContexts();

    const SceneManager& _scenes;
    const Viewer& _viewer;
    std::optional<std::uint64_t> _revision;
    std::uint64_t _itemChanges = 0;
    std::uint64_t _activityRevision = 0;

    /// Also what is switched off, where it would stand.
    std::vector<Item> _allItems;

    /// Those that shape the order, as it was built, and whether each was running.
    std::vector<std::pair<const Component*, bool>> _shapers;

    /// What runs of the whole order.
    std::vector<Item> _items;
    std::vector<std::size_t> _hittable;
    std::vector<MaskLink> _masks;
    std::vector<PlacedSpriteMask> _spriteMasks;

    /// The first context is the world's and has no source, so a source's index is one less than its context's.
    std::vector<Context> _contexts;
    std::vector<ContextSource> _contextSources;

    // Kept only for their memory.
    std::vector<Entry> _entries;
    std::vector<int> _outerScopes;
    std::vector<Shape> _shapes;
};
}
