#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace Vasker::Engine
{
class SpriteRenderer;

/// What the painter keeps of each sprite renderer from frame to frame, by its place in the draw order.
/// - Its shape: what it draws in its node's own space, which follows from its sprite, colour and mirroring alone, so a
///   sprite whose node or camera moves reads nothing of its sprite again.
/// - Where it lies in the world, until its node or one above moves, or it changes its sprite or mirroring. A sprite
///   that lies out of view and stays there is passed over without reading anything of it.
class SpriteShapes
{
public:
    struct Shape
    {
        /// Which sprite it was made for. Holding the reference keeps that one's identity from passing to another.
        Ref<Sprite> Source;
        Color Tint;
        bool IsFlippedX = false;
        bool IsFlippedY = false;

        /// As SpriteRenderer gives them.
        Rect LocalBounds;
        Quad LocalQuad;

        /// The box around LocalQuad.
        Rect QuadBounds;
        Paint With;

        /// Whether the quad covers nothing at all, or fully.
        bool IsClear = false;
        bool IsSolid = false;
    };

    /// Follows `order`, which must be fresh, and forgets where the sprites lie that have moved or changed since.
    void Begin(const DrawOrder& order);

    /// Whether the sprite at `place` is known to lie outside its clip, seen through `context`.
    bool IsOutOfView(std::size_t place, const DrawOrder::Context& context) const;

    /// Where the sprite at `place` lies: its node's matrix of now, and its bounds in the node's own space.
    void NoteReach(std::size_t place, const Affine& localToWorld, const Rect& localBounds);

    /// The shape of what `renderer` now draws, kept at `place`. One kept for a sprite that has since been released is
    /// still given, since it can tell that the sprite lies out of view; null when there is none to give.
    const Shape* Of(std::size_t place, const SpriteRenderer& renderer);

    /// Which places the painter passes over in this frame. Good from Begin on.
    std::vector<std::uint8_t>& PassedOver() { return _passedOver; }

private:
    struct Reach
    {
        /// A little larger than the box around the sprite in the world, so that rounding never hides one that shows.
        Rect Bounds;
        bool IsKnown = false;
    };

    /// The places of the sprites by something that they hang on. A frame looks up a few hundred things that have
    /// changed, so this is an open table that is never more than half full, and it allocates nothing once it has grown,
    /// since the order may be made anew while the game plays.
    class Places
    {
    public:
        void Reset(std::size_t count);
        void Add(const void* key, std::uint32_t place);

        template <class Visit>
        void ForEachAt(const void* key, Visit&& visit) const
        {
            for (std::size_t slot = SlotOf(key); _slots[slot].first; slot = (slot + 1) & (_slots.size() - 1))
            {
                if (_slots[slot].first == key)
                    visit(_slots[slot].second);
            }
        }

    private:
        std::size_t SlotOf(const void* key) const;

        std::vector<std::pair<const void*, std::uint32_t>> _slots;
        int _bits = 0;
    };

    template <class T>
    void Forget(const Places& places, std::span<const T* const> changed);

    std::vector<Shape> _shapes;
    std::vector<Reach> _reaches;
    std::vector<std::uint8_t> _passedOver;
    Places _byNode;
    Places _byRenderer;
    std::optional<std::uint64_t> _itemChanges;
    std::uint64_t _movesRead = 0;
    std::uint64_t _reshapesRead = 0;
};
}
