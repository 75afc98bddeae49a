/*
 * Keeps a ready shape and a world box for the sprites in the draw order, by their places, so that
 * unchanged ones need no new work. Begin comes first in a frame: it fits the lists to the order
 * and drops the boxes that the journals call stale. Then IsOutOfView tests the known boxes,
 * NoteReach fills in unknown ones, and Of remakes a shape only when its sprite, tint or mirroring
 * differs.
 */
#include "engine/render/SpriteShapes.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>

namespace Vasker::Engine
{
void SpriteShapes::Begin(const DrawOrder& order)
{
    const std::span<const DrawOrder::Item> items = order.Items();
    // Shapes beyond the end would keep sprites' identities for nothing.
    _shapes.resize(items.size());
    _passedOver.resize(items.size());

    const auto moved = Node::Moves().Since(_movesRead);
    const auto reshaped = SpriteRenderer::Reshapes().Since(_reshapesRead);
    _movesRead = Node::Moves().End();
    _reshapesRead = SpriteRenderer::Reshapes().End();
    // If a journal can't name its changes since the last reading, or the items are others than
    // before, single places can't be picked out. Then every box is forgotten and both tables are
    // built anew. The shapes may stay, because Of compares them before use.
    if (moved && reshaped && _itemChanges == order.ItemChanges())
    {
        Forget(_byNode, *moved);
        Forget(_byRenderer, *reshaped);
        return;
    }
    _itemChanges = order.ItemChanges();
    _reaches.assign(items.size(), {});
    _byNode.Reset(items.size());
    _byRenderer.Reset(items.size());
    for (std::size_t place = 0; place < items.size(); ++place)
    {
        if (const auto* renderer = std::get_if<const SpriteRenderer*>(&items[place].Subject))
        {
            _byNode.Add(&(*renderer)->Transform(), static_cast<std::uint32_t>(place));
            _byRenderer.Add(*renderer, static_cast<std::uint32_t>(place));
        }
    }
}

template <class T>
void SpriteShapes::Forget(const Places& places, std::span<const T* const> changed)
{
    for (const T* one : changed)
        places.ForEachAt(one, [this](std::uint32_t place) { _reaches[place].IsKnown = false; });
}

void SpriteShapes::Places::Reset(std::size_t count)
{
    // Three items give bit_width(7) = 3 and so 8 slots; four give 16, and none gives 2. A slot is
    // therefore always free, which is what ends the searches in Add and ForEachAt.
    _bits = std::bit_width(2 * count + 1);
    _slots.assign(std::size_t{1} << _bits, {});
}

void SpriteShapes::Places::Add(const void* key, std::uint32_t place)
{
    std::size_t slot = SlotOf(key);
    // A null key marks a free slot. A key that comes twice takes two slots, and ForEachAt visits
    // both, so a node with several places loses all their boxes.
    while (_slots[slot].first)
        slot = (slot + 1) & (_slots.size() - 1);
    _slots[slot] = {key, place};
}

std::size_t SpriteShapes::Places::SlotOf(const void* key) const
{
    // Fibonacci hashing: the high bits of the product depend on all the bits of the address.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15u) >> (64 - _bits));
}

bool SpriteShapes::IsOutOfView(std::size_t place, const DrawOrder::Context& context) const
{
    const Reach& reach = _reaches[place];
    // An unknown box counts as in view, so that its sprite gets looked at.
    return reach.IsKnown && !context.WorldToScreen.Apply(reach.Bounds).Overlaps(context.Clip);
}

void SpriteShapes::NoteReach(std::size_t place, const Affine& localToWorld, const Rect& localBounds)
{
    if (_reaches[place].IsKnown)
        return;
    const Rect bounds = localToWorld.Apply(localBounds);
    // A box 1024 units wide grows by about 1 on each side. The small constant gives a margin even
    // to a box without size.
    const Vector2 margin = bounds.Size() / 1024.0f + 1e-6f;
    _reaches[place] = {{bounds.Min - margin, bounds.Max + margin}, true};
}

const SpriteShapes::Shape* SpriteShapes::Of(std::size_t place, const SpriteRenderer& renderer)
{
    if (renderer.CurrentSprite() == Ref<Sprite>{})
        return nullptr;

    Shape& shape = _shapes[place];
    // The sprite's identity is compared, which reads nothing of the sprite itself.
    if (shape.Source == renderer.CurrentSprite() && shape.Tint == renderer.CurrentColor() &&
        shape.IsFlippedX == renderer.IsFlippedX() && shape.IsFlippedY == renderer.IsFlippedY())
        return &shape;

    // A released sprite has no new shape to give. The kept one is left as it was, still matching
    // its own source.
    const Sprite* sprite = renderer.CurrentSprite().Get();
    if (!sprite)
        return nullptr;
    shape.Source = renderer.CurrentSprite();
    shape.Tint = renderer.CurrentColor();
    shape.IsFlippedX = renderer.IsFlippedX();
    shape.IsFlippedY = renderer.IsFlippedY();
    shape.LocalBounds = renderer.LocalBounds();
    shape.LocalQuad = renderer.LocalQuad();
    shape.QuadBounds = BoundsOf({&shape.LocalQuad, 1});
    shape.With = PlainPaint(sprite->Atlas().get());
    shape.With.IsBlended = !sprite->Layout().IsOpaque;
    // The alpha is tested after the colour has become bytes, so a very faint tint may already
    // count as clear. An alpha of 128 is neither clear nor solid.
    const auto isAll = [&shape](std::uint8_t alpha) {
        return std::ranges::all_of(shape.LocalQuad, [alpha](const Vertex& vertex) { return vertex.Tint.A == alpha; });
    };
    shape.IsClear = isAll(0);
    shape.IsSolid = isAll(255);
    return &shape;
}
}
